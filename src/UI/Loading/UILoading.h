#pragma once
// The loading screen of the loading scene. At the first start of a run it starts the change to
// the main menu (with the first-launch flag, and the first-install flag while the stored
// "firstLaunch" is 0) and asks for the app-open advertisement; while a change holds its target
// it shows the load's progress and lets the target activate from 0.9 on, once the change no
// longer waits for the online kit. Meanwhile its pictures come up one by one: every
// displayInterval an idle tween below the screen that never played plays forward once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Text;
}

namespace Lumo {
class LumoTweener;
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
    // One tick of the picture picker: a random idle tween; one that played before is left alone.
    void PickImage();

    Engine::Ref<Engine::Text> progressValue;  // percent text
    // The picture picker's tween durations (seconds, upper bound exclusive) and timing.
    int maxTweenDuration = 4;
    int minTweenDuration = 2;
    float displayInterval = 1;
    float displayTime = 1;
    // The first progress bar below the screen unless authored.
    Engine::Ref<UIProgressBar> progressBar;
    // Every tween below the screen, collected at start.
    std::vector<Engine::Ref<Lumo::LumoTweener>> tweeners;

    float progressSpeed = 1;  // per second of unscaled time
    float realProgress = 0;
    float visualProgress = 0;

private:
    void Show(float progress);
    Engine::Routine PickImages();
    Engine::Routine ShowImage(Lumo::LumoTweener* tween, float duration);
    float target_ = 0;
    // One slot per tween: set once its picture was started.
    std::vector<bool> tweenStarted_;
};

}  // namespace GameCore::UI
