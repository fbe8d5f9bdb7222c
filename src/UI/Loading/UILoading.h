#pragma once
// The loading screen of the loading scene. At the first start of a run it starts the change to
// the main menu (with the first-launch flag, and the first-install flag while the stored
// "firstLaunch" is 0) and asks for the app-open advertisement; while a change holds its target
// it shows the load's progress and lets the target activate from 0.9 on, once the change no
// longer waits for the online kit.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace GameCore::UI {

class UIProgressBar;

class UILoading : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Fields(Engine::FieldVisitor& f) override;
    // One frame of the screen with the held load at this progress.
    void UpdateProgress(float loadProgress);

    Engine::Ref<Engine::Text> progressValue;  // percent text
    // The picture picker's tween durations (seconds, upper bound exclusive) and timing.
    int maxTweenDuration = 4;
    int minTweenDuration = 2;
    float displayInterval = 1;
    float displayTime = 1;
    // The first progress bar below the screen unless authored.
    Engine::Ref<UIProgressBar> progressBar;

    float progressSpeed = 1;  // per second of unscaled time
    float realProgress = 0;
    float visualProgress = 0;

private:
    void Show(float progress);
    float target_ = 0;
};

}  // namespace GameCore::UI
