/*
 * Drives one animation phase in a fixed order, with each callback under its own guard; later
 * groups work on what earlier ones wrote.
 */
#include "engine/animation/AnimationWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Runtime.h"

namespace Engine {

int AnimationWorld::AddPreStep(std::function<void(float)> step) {
    // Ids count up from 1, so 0 is not handed out.
    preSteps_.push_back({++nextStep_, std::move(step)});
    return nextStep_;
}

void AnimationWorld::RemovePreStep(int id) {
    for (auto it = preSteps_.begin(); it != preSteps_.end(); ++it)
        if (it->id == id) {
            preSteps_.erase(it);
            return;
        }
}

void AnimationWorld::OnAnimate(float deltaTime) {
    // Iterates over a copy, because a step may add or remove steps. One removed meanwhile still
    // runs this frame, and one added starts with the next.
    auto steps = preSteps_;
    for (auto& s : steps) Runtime::Guard("animation step", nullptr, [&] { s.fn(deltaTime); });
    animators_.ForEach([&](Animator* a) { Runtime::Guard("Animator", a, [&] { a->Advance(deltaTime); }); });
    tweens_.ForEach([&](TweenAnimation* t) { Runtime::Guard("TweenAnimation", t, [&] { t->Advance(deltaTime); }); });
    constraints_.ForEach([&](LookAtConstraint* c) { Runtime::Guard("LookAtConstraint", c, [&] { c->Apply(); }); });
}

}  // namespace Engine
