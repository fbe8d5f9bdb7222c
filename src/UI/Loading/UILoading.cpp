/*
 * Runs two independent activities on the loading screen. Update passes the current load's progress
 * to UpdateProgress, which moves the shown value towards it and permits activation near the end.
 * The PickImages routine starts a picture tween now and then. Start resets the state of both
 * before either runs.
 */
#include "UI/Loading/UILoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Ads/AdsManager.h"
#include "GameCore/CommonSystem/SceneChanger.h"
#include "LumoTweens/LumoTweener.h"
#include "UI/Elements/UIProgressBar.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace GameCore::UI {

ENGINE_REGISTER(UILoading, "GameCore.UI.UILoading").Base("Engine.Behaviour");

void UILoading::Fields(Engine::FieldVisitor& f) {
    f("progressValue", progressValue);
    f("maxTweenDuration", maxTweenDuration);
    f("minTweenDuration", minTweenDuration);
    f("displayInterval", displayInterval);
    f("displayTime", displayTime);
    f("progressBar", progressBar);
}

void UILoading::Start() {
    if (!progressBar) progressBar.Reset(GetComponentInChildren<UIProgressBar>(true));
    tweeners.clear();
    for (Lumo::LumoTweener* t : GetComponentsInChildren<Lumo::LumoTweener>(true)) tweeners.emplace_back(t);
    // Slot i belongs to tweeners[i], so the flags are sized after the list is filled.
    tweenStarted_.assign(tweeners.size(), false);
    realProgress = 0;
    visualProgress = 0;
    target_ = 0;
    Show(0);
    StartRoutine(PickImages());

    // A later change already runs when its loading screen starts: it only shows progress.
    if (!SceneChanger::IsLoading()) {
        // A key that was never stored reads as 0 and so counts as a first install.
        bool firstInstall = Engine::PlayerPrefs::GetInt("firstLaunch", 0) == 0;
        SceneChanger::LoadSceneAsync(SceneChanger::SceneList::MainMenu, true, firstInstall);
    }
    Common::AdsManager::ShowAd(
        Common::AdType::OpenApp, "appStart", [](Common::AdsResult) {}, true, 0);
}

void UILoading::Update() {
    if (const auto& op = SceneChanger::sceneAsync()) UpdateProgress(op->progress());
}

void UILoading::UpdateProgress(float loadProgress) {
    realProgress = loadProgress;
    target_ = realProgress;
    progressSpeed = 0.5f;
    // From 0.9 on the rest counts as done: the target becomes 1 and the speed rises from 0.5 to 2
    // per second, so a bar showing 0.8 fills in 0.1 s. While the change still waits, the bar keeps
    // following the real progress.
    if (realProgress >= 0.9f && !SceneChanger::isWaitAction()) {
        SceneChanger::AllowActivation();
        realProgress = 1;
        target_ = 1;
        progressSpeed = 2;
    }
    // Unscaled time keeps the bar moving when the game's time scale is zero. At speed 0.5 a frame
    // of 0.02 s moves it by 0.01, and the min and max below stop it exactly on the target, upwards
    // or downwards.
    float step = Engine::Time::unscaledDeltaTime() * progressSpeed;
    if (visualProgress < target_)
        visualProgress = std::min(target_, visualProgress + step);
    else
        visualProgress = std::max(target_, visualProgress - step);
    Show(visualProgress);
}

// Picks first and waits afterwards, so the first picture starts without delay.
Engine::Routine UILoading::PickImages() {
    for (;;) {
        PickImage();
        co_await Engine::WaitForSeconds{displayInterval};
    }
}

void UILoading::PickImage() {
    // Drawn among the idle tweens only, so a tick never blocks when all of them play.
    std::vector<size_t> idle;
    for (size_t i = 0; i < tweeners.size(); ++i)
        if (Lumo::LumoTweener* t = tweeners[i].get(); t && !t->IsPlaying()) idle.push_back(i);
    if (idle.empty()) return;
    // The upper bound of the integer Range is exclusive, so idle.size() never gives an index past
    // the end.
    size_t index = idle[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(idle.size())))];
    // A finished tween is idle again and can be drawn, but its tick then does nothing. With one
    // unplayed picture among four idle ones, about one tick in four starts it.
    if (index >= tweenStarted_.size() || tweenStarted_[index]) return;
    tweenStarted_[index] = true;
    Lumo::LumoTweener* tween = tweeners[index].get();
    // Both bounds are integers, so the defaults 2 and 4 give 2 or 3 seconds.
    float duration = static_cast<float>(Engine::Random::Range(minTweenDuration, maxTweenDuration));
    tween->set_Duration(duration);
    StartRoutine(ShowImage(tween, duration));
}

Engine::Routine UILoading::ShowImage(Lumo::LumoTweener* tween, float duration) {
    tween->Play(false, tween->Progress());
    co_await Engine::WaitForSeconds{duration + displayTime};
}

void UILoading::Show(float progress) {
    float fill = std::min(progress, 1.0f);
    if (UIProgressBar* bar = progressBar.get()) bar->set_Value(fill);
    // The small offset makes up for float rounding: 56.99999 would be cut to 56, but shows as 57%.
    if (Engine::Text* text = progressValue.get())
        text->set_text(std::to_string(static_cast<int>(std::floor(100.0f * fill + 1e-4f))) + "%");
}

}  // namespace GameCore::UI
