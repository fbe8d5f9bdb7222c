#pragma once
// A code keypad: a tap steps the player up to it (limited screen, keys answer pointer releases
// within 2 m on the keypad layer) or back; the right code sets isActive, turns the keypad's
// collider off, fires its interaction event and steps the player back.
#include <string>
#include <vector>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/IKeyBord.h"
#include "GameCore/InteractiveObject/Button/DisplayCode/InteractiveKeybordProperties.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Text;
}

namespace GameCore {
class PlayerAnimController;
}

namespace GameCore::InteractiveObject {
class VisualInteraction;
}

namespace GameCore::InteractiveObject::Button::DisplayCode {

class InteractiveButton;

class InteractiveKeybord : public InteractiveBehaviour, public IKeyBord {
public:
    // Farthest a released pointer may press a key, metres.
    static constexpr float kPointerReach = 2.0f;

    InteractiveKeybordProperties _properties;
    Engine::Ref<BoolCellContainer> _canClickonObj;
    Engine::Ref<BoolCellContainer> isActive;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _display;
    Engine::Ref<Engine::Transform> closestStarter;
    float _timeShowSignal = 1;
    std::vector<Engine::Ref<InteractiveButton>> Keys;
    float _leftShowSignalTime = 0;
    bool _playerInvolved = false;
    bool _showSignal = false;
    int maxCharcter = 0;
    std::string _code;
    Engine::Ref<VisualInteraction> _visualInteraction;

    void ButtonAction(int message) override;
    void ButtonEnter() override;
    void ButtonClear() override;
    void SetTargetCode(const std::string& code);
    bool Solved() const { return solved_; }

    BoolCellContainer* CanClickOnObj() const override { return _canClickonObj.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { _canClickonObj.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Signal(const NumpadSignal& s);
    void SetDisplay(const Engine::Color& c);
    void SetPrompt(const VisualObjectInformation& info);
    std::string Typed() const;
    void SetTyped(const std::string& text);
    void OnMoveAwayEnd();
    void PressUnderPointer();
    PlayerAnimController* PlayerAnim() const;

    Engine::Ref<PlayerAnimController> subscribedAnim_;
    bool solved_ = false;
    std::string typed_;  // what the label shows; kept here so that a keypad without a label still works
};

}  // namespace GameCore::InteractiveObject::Button::DisplayCode
