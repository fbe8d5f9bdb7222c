#pragma once
// The start element of the main menu: OnButton(true) starts the match with the chosen
// difficulty, always through SceneChanger::LoadSceneAsync(Game) without the first-launch and
// first-install flags; PlayCutscene loads the match at once (the cut-scene's finish action). It
// opens no difficulty popup, plays no sounds and keeps no bookkeeping.
#include <string>

#include "UI/Core/UISimpleElement.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace GameCore::UI::MainMenu {

class UIStartButton : public Core::UISimpleElement {
public:
    static void PlayCutscene();
    static void LoadScene();

    void OnButton(bool isStartGame);
    void SetLocked(bool isLocked, const std::string& lockedText);
    void TESTForceStart();
    void StartGame();
    void IgnoreCutscene() { LoadScene(); }
    void Fields(Engine::FieldVisitor& f) override;

    Engine::Ref<Engine::Image> testImage;
    bool playCatscene = true;
    Engine::Ref<Engine::Button> startButton;
};

}  // namespace GameCore::UI::MainMenu
