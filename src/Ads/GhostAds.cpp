/*
 * Runs a repeating countdown from the frame update. Start subscribes to the end event and arms the
 * timer, Update requests the ad and arms it again, and the event's handler unsubscribes and
 * destroys the whole game object.
 */
#include "Ads/GhostAds.h"

#include "Ads/AdsManager.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"

namespace GameCore::Common {

ENGINE_REGISTER(GhostAds, "GameCore.Common.GhostAds").Base("Engine.Behaviour");

void GhostAds::Fields(Engine::FieldVisitor& f) {
    Behaviour::Fields(f);
    f("TimeAdsOffsetInSecond", TimeAdsOffsetInSecond);
}

void GhostAds::Start() {
    GameEventManager::DestroyGhostAds.Subscribe(Action<>(this, &GhostAds::OnDestroyGhostAds));
    timer_ = Timer();
    timer_.AddSeconds(TimeAdsOffsetInSecond);
}

void GhostAds::Update() {
    timer_.Update();
    if (!timer_.IsComplete()) return;
    // The result callback is empty, so the countdown restarts whatever the outcome of the request.
    AdsManager::ShowAdsWithNotification("ghostGame_Easy", AdsManager::ResultCallback([](AdsResult) {}), true,
                                        LexiLoc::Get("Common.Ghost.ShowAds"));
    timer_.AddSeconds(TimeAdsOffsetInSecond);
}

void GhostAds::OnDestroyGhostAds() {
    // Unsubscribed before the destroy, so the static event keeps no action bound to a dead object.
    GameEventManager::DestroyGhostAds.UnSubscribe(Action<>(this, &GhostAds::OnDestroyGhostAds));
    Engine::Object::Destroy(gameObject());
}

}  // namespace GameCore::Common
