#include "UI/Loading/UILoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Ads/AdsManager.h"
#include "GameCore/CommonSystem/SceneChanger.h"
#include "UI/Elements/UIProgressBar.h"
#include "engine/core/EngineFields.h"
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
    realProgress = 0;
    visualProgress = 0;
    target_ = 0;
    Show(0);

    // A later change already runs when its loading screen starts: it only shows progress.
    if (!SceneChanger::IsLoading()) {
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
    if (realProgress >= 0.9f && !SceneChanger::isWaitAction()) {
        SceneChanger::AllowActivation();
        realProgress = 1;
        target_ = 1;
        progressSpeed = 2;
    }
    float step = Engine::Time::unscaledDeltaTime() * progressSpeed;
    if (visualProgress < target_)
        visualProgress = std::min(target_, visualProgress + step);
    else
        visualProgress = std::max(target_, visualProgress - step);
    Show(visualProgress);
}

void UILoading::Show(float progress) {
    float fill = std::min(progress, 1.0f);
    if (UIProgressBar* bar = progressBar.get()) bar->set_Value(fill);
    if (Engine::Text* text = progressValue.get())
        text->set_text(std::to_string(static_cast<int>(std::floor(100.0f * fill + 1e-4f))) + "%");
}

}  // namespace GameCore::UI
