/*
 * Shows the banner that fits the result of a match. Init connects SetFinish to the finish event
 * and DeInit disconnects it, so the two belong in pairs; in between, the banners follow the latest
 * result. The take, resource and particle methods are empty, though some are registered as
 * operations.
 */
#include "UI/Screens/UIGameOverScreen.h"

#include "GameCore/Events/GameEventManager.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace GameCore::UI {

ENGINE_REGISTER(UIGameOverScreen, "GameCore.UI.UIGameOverScreen")
    .Base("GameCore.UI.Core.UISimpleElement")
    .Op("OnTake", &UIGameOverScreen::OnTake)
    .Op("OnTakeAll", &UIGameOverScreen::OnTakeAll)
    .Op("EnableTakeButton", &UIGameOverScreen::EnableTakeButton);

void UIGameOverScreen::Fields(Engine::FieldVisitor& f) {
    UISimpleElement::Fields(f);
    f("resInterval", resInterval);
    f("resMarginRight", resMarginRight);
    f("winTape", winTape);
    f("looseTape", looseTape);
    f("takeButton", takeButton);
    f("takeAllButton", takeAllButton);
    f("takeAllButtonText", takeAllButtonText);
}

// The subscription is tied to Init, not to OnEnable, so once it is made a result is taken even
// while the screen is inactive.
void UIGameOverScreen::Init() {
    GameEventManager::onFinishGame.Subscribe(Action<bool>(this, &UIGameOverScreen::SetFinish));
}

void UIGameOverScreen::DeInit() {
    GameEventManager::onFinishGame.UnSubscribe(Action<bool>(this, &UIGameOverScreen::SetFinish));
}

// Each banner is tested on its own, so one that is unset does not stop the other. With win false,
// winTape is hidden and looseTape shown.
void UIGameOverScreen::SetFinish(bool win) {
    if (Engine::GameObject* go = winTape.get()) go->SetActive(win);
    if (Engine::GameObject* go = looseTape.get()) go->SetActive(!win);
}

void UIGameOverScreen::SetResources() {}
void UIGameOverScreen::EnableTakeButton() {}
void UIGameOverScreen::OnTake() {}
void UIGameOverScreen::OnTakeAll() {}
void UIGameOverScreen::CreateParticles() {}
void UIGameOverScreen::CheckLevelAndCancel() {}
void UIGameOverScreen::DisableButton() {}
void UIGameOverScreen::DisableAllButton(bool) {}

}  // namespace GameCore::UI
