/*
 * Keeps a countdown that entering starts, staying advances and leaving drops. At its end an
 * advertisement is requested, and the result callback starts the next countdown.
 */
#include "GameCore/InteractiveObject/Ads/WaitAds.h"

#include "Ads/AdsManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace GameCore::InteractiveObject {

ENGINE_REGISTER(WaitAds, "GameCore.InteractiveObject.WaitAds").Base("Engine.Behaviour");

namespace {
// Alive comes first, so the tag is not read from a null or destroyed collider.
bool IsPlayer(Engine::Collider* other) { return Engine::Alive(other) && other->CompareTag("Player"); }
}  // namespace

void WaitAds::Fields(Engine::FieldVisitor& f) { f("time", time); }

void WaitAds::OnTriggerEnter(Engine::Collider* other) {
    if (IsPlayer(other)) StartTimer();
}

void WaitAds::OnTriggerStay(Engine::Collider* other) {
    // Time passes only through stay callbacks of the player; with no timer, as during a request,
    // they do nothing.
    if (!IsPlayer(other) || !timer_) return;
    timer_->Update();
    if (timer_ && timer_->IsComplete()) ShowAds();
}

void WaitAds::OnTriggerExit(Engine::Collider* other) {
    if (IsPlayer(other)) timer_.reset();
}

void WaitAds::ShowAds() {
    // No countdown while the advertisement is asked for: the next one starts with its result.
    timer_.reset();
    Common::AdsManager::ShowAdsInGame(Common::AdType::Interstitial, kPlacement,
                                      Common::AdsManager::ResultCallback(this, &WaitAds::OnAdsResult), true,
                                      LexiLoc::Get(kMessageTerm));
}

// The result's value does not matter: a skipped or failed advertisement starts the next wait too.
void WaitAds::OnAdsResult(Common::AdsResult) { StartTimer(); }

}  // namespace GameCore::InteractiveObject
