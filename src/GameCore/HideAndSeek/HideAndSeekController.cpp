/*
 * Runs a coroutine for as long as the player stays hidden. HideObject::OnHide starts it, and
 * leaving the place or finishing the game stops it. The coroutine creates the timer and polls it,
 * but Update is what advances it, so the waiting depends on this behaviour being updated. A period
 * that runs out ends by starting the same coroutine again.
 */
#include "GameCore/HideAndSeek/HideAndSeekController.h"

#include <algorithm>

#include "Ads/AdsManager.h"
#include "GameCore/Audio/AudioManager.h"
#include "GameCore/CommonSystem/GameLoadManager.h"
#include "GameCore/Events/GameEventManager.h"
#include "GameCore/GameManager/GameManager.h"
#include "GameCore/HideAndSeek/HideObject.h"
#include "GameCore/Tools/LexiLoc.h"
#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(HideAndSeekController, "GameCore.HideAndSeekController").Base("Engine.Behaviour");

void HideAndSeekController::Fields(Engine::FieldVisitor& f) {
    f("hidingTime", hidingTime);
    f("beatStartTime", beatStartTime);
    f("beatIntervals", beatIntervals);
    f("beatPitch", beatPitch);
    f("TESTButton", TESTButton);
}

void HideAndSeekController::Start() {
    HideObject::OnHide.Subscribe(Action<HideObject*, bool>(this, &HideAndSeekController::OnHide));
    GameEventManager::onFinishGame.Subscribe(Action<bool>(this, &HideAndSeekController::OnFinishGame));
    subscribed_ = true;
    if (GameManager* gm = GameManager::Instance()) gm->hideAndSeek.Reset(this);
    GameLoadManager::MarkLoaded(GameLoadManager::GameElements::HideAndSeek);
}

void HideAndSeekController::OnDestroy() {
    if (!subscribed_) return;
    HideObject::OnHide.UnSubscribe(Action<HideObject*, bool>(this, &HideAndSeekController::OnHide));
    GameEventManager::onFinishGame.UnSubscribe(Action<bool>(this, &HideAndSeekController::OnFinishGame));
    subscribed_ = false;
}

void HideAndSeekController::Update() {
    if (timer) timer->Update();
    if (TESTButton) {
        timer = std::make_unique<Timer>(0.0f, false);
        TESTButton = false;
    }
}

void HideAndSeekController::OnHide(HideObject* place, bool hidden) {
    if (hidden)
        StartRoutine(Hiding(Engine::Ref<HideObject>(place)));
    else
        StopAllRoutines();
}

// Stopping the routine leaves the timer object in place: CurrentTimer still returns it until the
// next period replaces it.
void HideAndSeekController::OnFinishGame(bool) { StopAllRoutines(); }

// The place is taken by value because the coroutine outlives the call that started it; the copy
// lives in the coroutine's frame, and the Ref is asked again after the waits.
Engine::Routine HideAndSeekController::Hiding(Engine::Ref<HideObject> place) {
    co_await Engine::WaitForSeconds{1.0f};
    timer = std::make_unique<Timer>(hidingTime, false);
    while (timer->Left() > 0) {
        while (timer->Passed() < beatStartTime) co_await Engine::WaitForNextFrame{};
        // With the default values, 20 s passed gives a span of 20 and t = 0.5, so pitch 1.15 and
        // 0.85 s to the next beat. A beatStartTime at or past the timer's length would make the
        // span zero or negative; t is then 1.
        float span = timer->SecondsMax() - beatStartTime;
        float t = span > 0 ? std::clamp((timer->Passed() - beatStartTime) / span, 0.0f, 1.0f) : 1.0f;
        PlaySettings beat("heartBeat", SoundCategory::Player);
        beat.relPitch = beatPitch.x + (beatPitch.y - beatPitch.x) * t;
        AudioManager::Play(beat);
        co_await Engine::WaitForSeconds{beatIntervals.x + (beatIntervals.y - beatIntervals.x) * t};
    }
    std::string placement = "lockerAdvertising_";
    if (HideObject* p = place.get()) placement += HidePlacementName(p->GetHidePlacement());
    Common::AdsManager::ShowAdsWithNotification(placement, Common::AdsManager::ResultCallback([](Common::AdsResult) {}),
                                                true, LexiLoc::Localized("AdsLoading.HidingTooLong"));
    AudioManager::Play(PlaySettings("playerExhale", SoundCategory::Player));
    // The next period is a fresh routine, with its own one-second pause and a new timer; it
    // doesn't wait for the advertisement's result, whose callback is empty.
    StartRoutine(Hiding(place));
}

}  // namespace GameCore
