/*
 * Animates a bound object from a timeline clip in two independent ways: entering the clip starts a
 * named animator state, and each processed frame samples a keyed pose onto the object. Either part
 * is skipped when its field is empty.
 */
#include "engine/timeline/AnimationPlayable.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Engine {

ENGINE_PLAYABLE(AnimationPlayable, "Animation");

void AnimationPlayable::Fields(FieldVisitor& f) {
    f("state", state);
    f("layer", layer);
    if (f.BeginRecord("clip")) {
        clip.Fields(f);
        f.EndRecord();
    }
    f("loop", loop);
}

void AnimationPlayable::OnBehaviourPlay(const PlayableInfo& info) {
    if (state.empty()) return;
    auto* go = dynamic_cast<GameObject*>(info.binding);
    Animator* animator = go ? go->GetComponent<Animator>() : nullptr;
    if (!animator) {
        Debug::LogWarning("Animation clip '" + state + "': the track is not bound to an object with an animator");
        return;
    }
    animator->Play(state, layer, 0);
}

void AnimationPlayable::ProcessFrame(const PlayableInfo& info, Object* playerData) {
    if (clip.empty()) return;
    auto* go = dynamic_cast<GameObject*>(playerData);
    if (!go) return;
    // Binding is redone only when the root changes, so later frames reuse binding_.
    if (pose_.root() != go->transform()) {
        pose_.SetRoot(go->transform());
        binding_ = pose_.Bind(&clip, "Animation clip");
    }
    float t = static_cast<float>(info.time);
    float length = clip.length();
    // With a length of 2, time 5 samples at 1; a zero length would make fmod give NaN.
    if (loop && length > 0) t = std::fmod(t, length);
    pose_.Sample(binding_, t, 1);
    pose_.Apply();
}

}  // namespace Engine
