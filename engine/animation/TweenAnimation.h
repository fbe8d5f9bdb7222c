#pragma once
// The keyframe tween runner: a list of tweens, each moving one local property of the runner's
// object (or a child) from a start to a target vector with an ease, after a delay, for a number of
// loops. A play runs them together on the scaled clock in the animation phase; when a play
// completes the runner disables itself and then calls onComplete. Play and PlayBackward enable it.
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/EventBinding.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Engine {

class AnimationWorld;
class Transform;

enum class TweenProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct TweenEntry {
    std::string target;  // a path below the runner's object; empty: the object itself
    TweenProperty property = TweenProperty::LocalEulerAngles;
    Vector3 from{0, 0, 0};
    Vector3 to{0, 0, 0};
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    AnimationCurve curve;  // the ease when ease is Curve: progress 0..1 to eased progress
    int loops = 1;         // each loop starts again from `from`

    // Seconds from the play's start to this tween's end.
    float length() const { return delay + duration * static_cast<float>(loops); }
    // The value at a time since the play's start.
    Vector3 ValueAt(float elapsed) const;
    void Fields(FieldVisitor& f);
};

class TweenAnimation : public Behaviour {
public:
    TweenAnimation() = default;
    ~TweenAnimation() override;

    std::vector<TweenEntry>& tweens() { return tweens_; }
    const std::vector<TweenEntry>& tweens() const { return tweens_; }

    // The first tween's ends (logged and ignored without tweens).
    Vector3 startValue() const;
    void SetStartValue(const Vector3& v);
    Vector3 endValue() const;
    void SetEndValue(const Vector3& v);
    // The first tween's duration.
    float duration() const;
    void set_duration(float seconds);
    // The longest tween, delay included: the time of one play.
    float animationLength() const;

    // 0 at the start, 1 at the end of the animation length.
    float progress() const { return progress_; }
    bool isPlaying() const { return direction_ != 0; }
    bool isBackward() const { return direction_ < 0; }

    // Plays forward from the start.
    void Play();
    // Plays backward from where it stands to the start.
    void PlayBackward();
    // Stops at the start and shows it at once; no callback.
    void Rewind();
    // The same as Play: from the start, forward.
    void Restart() { Play(); }

    EventBinding<> onComplete;

    // One frame of the play; the animation world calls it.
    void Advance(float deltaTime);

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool HasFirst(const char* op) const;
    void ApplyAt(float elapsed);
    Transform* TargetOf(size_t index);

    std::vector<TweenEntry> tweens_;
    float elapsed_ = 0;
    float progress_ = 0;
    int direction_ = 0;
    struct Target {
        std::string path;
        Ref<Transform> transform;
    };
    std::vector<Target> targets_;
    AnimationWorld* world_ = nullptr;
};

}  // namespace Engine
