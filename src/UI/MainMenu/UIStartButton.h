#pragma once
// The start element of the main menu: OnButton(false) opens the difficulty popup, OnButton(true)
// starts the match with the chosen difficulty, through the Start cut-scene when playCatscene is
// set. The match always loads through SceneChanger::LoadSceneAsync(Game) without the first-launch
// and first-install flags.
// What exists now: the match load; until the cut-scene controller exists PlayCutscene loads the
// match at once (its finish action), and the popup, the sounds and the bookkeeping come with the
// menu screens.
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
