/*
 * Leads the registered start operations to one load of the Game scene. StartGame goes by way of
 * PlayCutscene or directly, as playCatscene says, and IgnoreCutscene goes directly. OnButton and
 * SetLocked have empty bodies.
 */
#include "UI/MainMenu/UIStartButton.h"

#include "GameCore/CommonSystem/SceneChanger.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace GameCore::UI::MainMenu {

ENGINE_REGISTER(UIStartButton, "GameCore.UI.MainMenu.UIStartButton")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("OnButton", &UIStartButton::OnButton)
    .Op("TESTForceStart", &UIStartButton::TESTForceStart)
    .Op("StartGame", &UIStartButton::StartGame)
    .Op("IgnoreCutscene", &UIStartButton::IgnoreCutscene);

void UIStartButton::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("testImage", testImage);
    f("playCatscene", playCatscene);
    f("startButton", startButton);
}

void UIStartButton::LoadScene() { SceneChanger::LoadSceneAsync(SceneChanger::SceneList::Game, false, false); }

void UIStartButton::PlayCutscene() { LoadScene(); }

void UIStartButton::StartGame() {
    // Both branches end in the same load, because PlayCutscene only calls LoadScene; the flag has
    // no effect on the result.
    if (playCatscene)
        PlayCutscene();
    else
        LoadScene();
}

void UIStartButton::OnButton(bool) {}
void UIStartButton::SetLocked(bool, const std::string&) {}

// Flips the flag even when no image is set; the image, if there is one, is visible exactly while
// the flag is true.
void UIStartButton::TESTForceStart() {
    playCatscene = !playCatscene;
    if (Engine::Image* image = testImage.get()) image->gameObject()->SetActive(playCatscene);
}

}  // namespace GameCore::UI::MainMenu
