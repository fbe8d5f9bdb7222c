/*
 * Subscribes to a bool cell at Start and turns each delivered value into forward or rewind
 * playback, until OnDestroy ends the subscription.
 */
#include "GameCore/Objects/AnimationModule.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace GameCore {

ENGINE_REGISTER(AnimationModule, "GameCore.AnimationModule").Base("Engine.Behaviour");

void AnimationModule::Fields(Engine::FieldVisitor& f) {
    f("_observable", _observable);
    f("_tweens", _tweens);
    f("_animators", _animators);
}

void AnimationModule::Start() {
    if (!_observable.Cell) {
        Engine::Debug::LogError("AnimationModule on '" + gameObject()->name() + "': no cell to follow");
        return;
    }
    binding_ = _observable.Cell->Cell.Bind(Tidepool::Callback<bool>(this, &AnimationModule::OnValue));
}

// The callback points at this object, so the binding must not outlive it.
void AnimationModule::OnDestroy() { binding_.Dispose(); }

void AnimationModule::OnValue(bool value) {
    // Compared with the expected value, so with Value false it is a false cell that plays forward.
    bool forward = value == _observable.Value;
    for (auto& tween : _tweens) {
        if (!tween) continue;
        if (forward) tween->Play();
        else tween->Rewind();
    }
    for (auto& a : _animators) {
        Engine::Animator* animator = a.Animator.get();
        if (!animator) continue;
        // Enabled first, so that an animator that was switched off runs the state.
        animator->set_enabled(true);
        animator->Play(forward ? a.ForwardAnimName : a.RewindAnimName);
    }
}

}  // namespace GameCore
