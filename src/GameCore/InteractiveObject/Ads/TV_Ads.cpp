/*
 * Follows a bool cell while enabled: a true value starts a timer, Update advances it, and its end
 * runs Ads, which swaps the buttons and writes false back to the cell.
 */
#include "GameCore/InteractiveObject/Ads/TV_Ads.h"

#include "Tidepool/ReactiveUI.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(TV_Ads, "GameCore.InteractiveObject.TV_Ads").Base("Engine.Behaviour");

void TV_Ads::Fields(Engine::FieldVisitor& f) {
    f("isActive", isActive);
    f("OrigButton", OrigButton);
    f("AdsButton", AdsButton);
    f("time", time);
}

void TV_Ads::OnEnable() {
    if (isActive) binding_ = isActive->Cell.Bind(Tidepool::Callback<bool>(this, &TV_Ads::OnActive));
}

void TV_Ads::OnDisable() { binding_.Dispose(); }

void TV_Ads::OnActive(bool value) {
    // emplace replaces a running timer, so a new true value starts the full time again.
    if (value) timer_.emplace(time, false);
}

void TV_Ads::Update() {
    if (!timer_) return;
    timer_->Update();
    if (timer_ && timer_->IsComplete()) Ads();
}

void TV_Ads::Ads() {
    Tidepool::ReactiveUI::SetActiveSafe(OrigButton, false);
    Tidepool::ReactiveUI::SetActiveSafe(AdsButton, true);
    // Without a timer Update returns early, so the swap happens once per countdown.
    timer_.reset();
    if (isActive) isActive->SetValue(false);
}

}  // namespace GameCore::InteractiveObject
