/*
 * Declares a tappable box that owns the timer of its current animation and shares its state with
 * the scene through cells. isPlayAnim and opened_ decide whether a tap may animate, while
 * closeAfter_ and dropTimer_ carry a decision from one method to a later one. Awake demands isOpen
 * and isLock; the other references may be none.
 */
#pragma once
// A box opened in steps: a tap jiggles it while locked, its unlock animation plays when isOpen
// turns true, and a tap afterwards opens it for good; each animation blocks the box for
// animDelay seconds.
#include <memory>
#include <string>

#include "GameCore/CellConteiner/BoolCellContainer.h"
#include "GameCore/InteractiveObject/IInteractionAnimated.h"
#include "GameCore/InteractiveObject/InteractiveBehaviour.h"
#include "GameCore/InteractiveObject/InteractionAnimSettings.h"
#include "GameCore/Tools/Timer.h"
#include "Tidepool/Disposable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Animator;
}

namespace GameCore::Item {
class ItemTag;
}

namespace GameCore::InteractiveObject {

class VisualInteraction;

class LockedBox : public InteractiveBehaviour, public IInteractionAnimated {
public:
    Engine::Ref<BoolCellContainer> canClickOnObj;
    InteractionAnimSettings animStngs;
    // Set to false once the box has opened; a separate reference from canClickOnObj, which
    // CanClickOnObj() returns.
    Engine::Ref<BoolCellContainer> CanClick;
    Engine::Ref<BoolCellContainer> isOpen;
    Engine::Ref<BoolCellContainer> isLock;
    Engine::Ref<VisualInteraction> visualInteraction;
    Engine::Ref<Engine::Animator> animator;
    float animDelay = 1;
    std::string openAnimName, lockAnimName, unlockAnimName;
    std::string openSoundName, lockSoundName, unlockSoundName;
    // When none, a tap needs nothing in the hand.
    Engine::Ref<Item::ItemTag> requeredItem;
    std::string lockedMessage;
    // Null before the first animation and again after one has ended, which makes Update return at
    // once.
    std::unique_ptr<Timer> timerAnim;
    bool isPlayAnim = false;

    InteractionAnimSettings& AnimStngs() override { return animStngs; }
    BoolCellContainer* CanClickOnObj() const override { return canClickOnObj.get(); }
    void set_CanClickOnObj(BoolCellContainer* cell) override { canClickOnObj.Reset(cell); }
    void Action(Engine::GameObject* initiator) override;

    // Turns true when the opening animation ends, not at the tap that starts it.
    bool Opened() const { return opened_; }

    void Fields(Engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnOpen(bool value);
    void PlayAnim(const std::string& anim, const std::string& sound, bool thenClose);
    void OnAnimEnd();
    bool HoldsRequired() const;
    void SetVisual(bool enabled);

    Tidepool::Disposable binding_;
    // Tells OnAnimEnd that the animation now ending was the opening one.
    bool closeAfter_ = false;
    bool dropTimer_ = false;
    // Not reset once true, so later taps start no animation.
    bool opened_ = false;
};

}  // namespace GameCore::InteractiveObject
