/*
 * Waits for one button press and then loads the game scene, by way of the start reel if something
 * is listening for it.
 */
#include "GameCore/Player/MenuStartKey.h"

#include "GameCore/CommonSystem/SceneChanger.h"
#include "GameCore/VirtualCamera/ReelworkController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/input/Input.h"

namespace GameCore {

ENGINE_REGISTER(MenuStartKey, "GameCore.MenuStartKey").Base("Engine.Behaviour");

void MenuStartKey::Fields(Engine::FieldVisitor& f) { f("button", button); }

void MenuStartKey::LoadGame() { SceneChanger::LoadSceneAsync(SceneChanger::SceneList::Game); }

void MenuStartKey::Update() {
    if (started_ || !Engine::Input::GetButtonDown(button)) return;
    // Set before anything starts, so further presses cannot trigger a second load.
    started_ = true;
    // Without a live handler the callback would go nowhere, so the scene is loaded directly.
    if (ReelworkController::OnPlayReelwork.IsLive())
        ReelworkController::OnPlayReelwork(ReelworkType::Start, Action<>(&MenuStartKey::LoadGame));
    else
        LoadGame();
}

}  // namespace GameCore
