/*
 * Asks for a rewarded advertisement on interaction and handles the answer in a callback, so
 * nothing changes in the scene at the press itself.
 */
#include "GameCore/InteractiveObject/Ads/TV_AdsButton.h"

#include "Ads/AdsManager.h"
#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(TV_AdsButton, "GameCore.InteractiveObject.TV_AdsButton").Base("Engine.Behaviour");

void TV_AdsButton::Fields(Engine::FieldVisitor& f) {
    f("CanClick", CanClick);
    f("OrigButton", OrigButton);
    f("ActiveTVCell", ActiveTVCell);
}

void TV_AdsButton::Action(Engine::GameObject*) {
    Common::AdsManager::ShowAdsInGame(Common::AdType::Rewarded, kPlacement,
                                      Common::AdsManager::ResultCallback(this, &TV_AdsButton::OnAdsResult), true, "");
}

void TV_AdsButton::OnAdsResult(Common::AdsResult result) {
    // Every other result leaves the buttons and the cell as they were, so the button remains for
    // another try.
    if (result != Common::AdsResult::Finished) return;
    Tidepool::ReactiveUI::SetActiveSafe(OrigButton, true);
    Tidepool::ReactiveUI::SetActiveSafe(gameObject(), false);
    // A TV_Ads bound to the same cell takes this true value as the start of its next countdown.
    if (ActiveTVCell) ActiveTVCell->SetValue(true);
}

}  // namespace GameCore::InteractiveObject
