/*
 * Steps the directors from two entry points, the animation module's pre-step and OnAnimate;
 * whichever comes first in a frame does the work. The hook is retried on each added director and
 * each OnAnimate until an animation module is found.
 */
#include "engine/timeline/TimelineWorld.h"

#include "engine/animation/AnimationWorld.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/timeline/PlayableDirector.h"

namespace Engine {

void TimelineWorld::AddDirector(PlayableDirector* d) {
    directors_.Add(d);
    HookIntoAnimation();
}

void TimelineWorld::HookIntoAnimation() {
    // hooked_ keeps the pre-step from being added twice.
    if (hooked_ || !Runtime::Current()) return;
    if (auto* animation = Runtime::Current()->GetModule<AnimationWorld>()) {
        animation->AddPreStep([this](float dt) { Step(dt); });
        hooked_ = true;
    }
}

void TimelineWorld::OnAnimate(float deltaTime) {
    HookIntoAnimation();
    Step(deltaTime);  // once a frame: a no-op when the animation module ran it already
}

void TimelineWorld::Step(float deltaTime) {
    long long frame = Time::frameCount();
    // Compares frame numbers, so a second call within a frame advances nothing.
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    float unscaled = Time::unscaledDeltaTime();
    directors_.ForEach([&](PlayableDirector* d) {
        Runtime::Guard("PlayableDirector", d, [&] { d->Advance(deltaTime, unscaled); });
    });
}

}  // namespace Engine
