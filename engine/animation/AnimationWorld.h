#pragma once
// Runs the animation phase of the frame (after the updates and routines, before LateUpdate):
// steps that must come first (timelines), then animators, tween runners and look-at constraints.
#include <functional>

#include "engine/animation/Roster.h"
#include "engine/core/EngineModule.h"

namespace Engine {

class Animator;
class TweenAnimation;
class LookAtConstraint;

class AnimationWorld : public EngineModule {
public:
    const char* ModuleName() const override { return "animation"; }
    void OnAnimate(float deltaTime) override;

    // Runs before the animators each frame, with the scaled frame time. Returns an id for removal.
    int AddPreStep(std::function<void(float)> step);
    void RemovePreStep(int id);

    void AddAnimator(Animator* a) { animators_.Add(a); }
    void RemoveAnimator(Animator* a) { animators_.Remove(a); }
    void AddTween(TweenAnimation* t) { tweens_.Add(t); }
    void RemoveTween(TweenAnimation* t) { tweens_.Remove(t); }
    void AddConstraint(LookAtConstraint* c) { constraints_.Add(c); }
    void RemoveConstraint(LookAtConstraint* c) { constraints_.Remove(c); }
    size_t AnimatorCount() const { return animators_.Count(); }

private:
    struct PreStep {
        int id;
        std::function<void(float)> fn;
    };
    std::vector<PreStep> preSteps_;
    int nextStep_ = 0;
    Roster<Animator> animators_;
    Roster<TweenAnimation> tweens_;
    Roster<LookAtConstraint> constraints_;
};

}  // namespace Engine
