#pragma once
// The game-over screen of the state GameOver, opened at every end of a match: the won or lost
// banner, which follows GameEventManager::onFinishGame from Init to DeInit. It shows no
// resources and has no buttons.
#include "UI/Core/IUIInitable.h"
#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace GameCore::UI {

class UIGameOverScreen : public Core::UISimpleElement, public Core::IUIInitable {
public:
    void Init() override;
    void DeInit() override;
    // The won banner exactly when win, the lost one exactly when not.
    void SetFinish(bool win);
    void SetResources();
    void EnableTakeButton();
    void OnTake();
    void OnTakeAll();
    void CreateParticles();
    void CheckLevelAndCancel();
    void DisableButton();
    void DisableAllButton(bool value);
    void Fields(Engine::FieldVisitor& f) override;

    float resInterval = 0;
    float resMarginRight = 0;
    Engine::Ref<Engine::GameObject> winTape;
    Engine::Ref<Engine::GameObject> looseTape;
    Engine::Ref<Engine::Button> takeButton;
    Engine::Ref<Engine::Button> takeAllButton;
    Engine::Ref<Engine::Text> takeAllButtonText;
    double collectedCoins = 0;
    double collectedExp = 0;
    double collectedHearts = 0;
    int bonus = 300;  // percent added by the advertised take
    bool isLvlUp = false;
    double resSum = 0;
};

}  // namespace GameCore::UI
