/*
 * Runs a list of tweens on one clock that can move forward or backward. Play and PlayBackward set
 * the direction and enable the component, which joins the AnimationWorld in OnEnable; Advance then
 * moves elapsed_, and ApplyAt writes each tween's value for that time to its target. Since values
 * depend only on elapsed_, both directions show the same pose at the same time. Disabling leaves
 * the clock and direction alone, so enabling again continues an interrupted play.
 */
#include "engine/animation/TweenAnimation.h"

#include <cmath>

#include "engine/animation/AnimationWorld.h"
#include "engine/animation/EnumText.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(TweenAnimation, "Engine.TweenAnimation")
    .Base("Engine.Behaviour")
    .Op("Play", &TweenAnimation::Play)
    .Op("PlayBackward", &TweenAnimation::PlayBackward)
    .Op("Rewind", &TweenAnimation::Rewind)
    .Op("Restart", &TweenAnimation::Restart);

namespace {
constexpr EnumEntry<TweenProperty> kProperties[] = {{TweenProperty::LocalPosition, "localPosition"},
                                                    {TweenProperty::LocalEulerAngles, "localEulerAngles"},
                                                    {TweenProperty::LocalScale, "localScale"}};
EnumNames<TweenProperty> PropertyNames() { return kProperties; }
}  // namespace

// ---------------------------------------------------------------- one tween

void TweenEntry::Fields(FieldVisitor& f) {
    f("target", target);
    VisitEnumText(f, "property", property, PropertyNames());
    f("from", from);
    f("to", to);
    f("duration", duration);
    f("delay", delay);
    VisitEnumText(f, "ease", ease, EaseNames());
    f("curve", curve);
    f("loops", loops);
    if (!f.IsReading()) return;
    // Checked only on reading; values set from code skip this. With loops at 0, for example, the
    // total in ValueAt would be 0 and the tween would jump to its end once the delay had passed.
    if (!std::isfinite(duration) || duration < 0) f.Error("duration", "must be a finite number of seconds, not negative");
    if (!std::isfinite(delay) || delay < 0) f.Error("delay", "must be a finite number of seconds, not negative");
    if (loops < 1) f.Error("loops", "must be at least 1");
}

Vector3 TweenEntry::ValueAt(float elapsed) const {
    float local = elapsed - delay;
    float total = duration * static_cast<float>(loops);
    float fraction;
    // Testing the end first makes the last loop stop at 1 instead of wrapping to 0, and keeps a
    // zero duration out of the division below. With delay 1, duration 2 and 2 loops, elapsed 4
    // gives local 3 and fraction 0.5, while elapsed 5 gives 1.
    if (local >= total) fraction = 1;
    else if (local <= 0) fraction = 0;
    else fraction = std::fmod(local, duration) / duration;
    float eased = ease == Ease::Curve ? curve.Evaluate(fraction) : EvaluateEase(ease, fraction);
    // Unclamped, so an ease that goes outside 0..1 can overshoot the ends.
    return Vector3::LerpUnclamped(from, to, eased);
}

// ---------------------------------------------------------------- the runner

TweenAnimation::~TweenAnimation() {
    if (world_) world_->RemoveTween(this);
}

void TweenAnimation::Fields(FieldVisitor& f) {
    f("tweens", tweens_);
    f("onComplete", onComplete);
}

void TweenAnimation::OnEnable() {
    if (!world_) world_ = Runtime::Current() ? Runtime::Current()->GetModule<AnimationWorld>() : nullptr;
    if (world_) world_->AddTween(this);
    else Debug::LogError("TweenAnimation on '" + gameObject()->name() + "' does not run: no AnimationWorld module");
}

void TweenAnimation::OnDisable() {
    if (world_) world_->RemoveTween(this);
}

void TweenAnimation::OnDestroy() {
    if (world_) world_->RemoveTween(this);
    // With world_ cleared, the destructor does not call the world again.
    world_ = nullptr;
}

bool TweenAnimation::HasFirst(const char* op) const {
    if (!tweens_.empty()) return true;
    Debug::LogError(std::string("TweenAnimation.") + op + " on '" + (gameObject() ? gameObject()->name() : "") +
                    "': there is no tween");
    return false;
}

Vector3 TweenAnimation::startValue() const { return tweens_.empty() ? Vector3() : tweens_.front().from; }
Vector3 TweenAnimation::endValue() const { return tweens_.empty() ? Vector3() : tweens_.front().to; }
float TweenAnimation::duration() const { return tweens_.empty() ? 0.0f : tweens_.front().duration; }

void TweenAnimation::SetStartValue(const Vector3& v) {
    if (HasFirst("SetStartValue")) tweens_.front().from = v;
}
void TweenAnimation::SetEndValue(const Vector3& v) {
    if (HasFirst("SetEndValue")) tweens_.front().to = v;
}
void TweenAnimation::set_duration(float seconds) {
    if (!HasFirst("set_duration")) return;
    // Negative, NaN and infinite durations become 0, which makes the tween jump to its end after
    // the delay.
    tweens_.front().duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

// Zero without tweens. A tween with delay 1, duration 2 and 3 loops counts as 7 seconds.
float TweenAnimation::animationLength() const {
    float longest = 0;
    for (auto& t : tweens_) longest = std::max(longest, t.length());
    return longest;
}

// Writes no values itself; the start pose appears with the next Advance.
void TweenAnimation::Play() {
    elapsed_ = 0;
    progress_ = 0;
    direction_ = 1;
    set_enabled(true);
}

// Keeps elapsed_, so after a finished forward play it runs the full length back. At elapsed 0 the
// next Advance completes at once and calls onComplete.
void TweenAnimation::PlayBackward() {
    direction_ = -1;
    set_enabled(true);
}

// Leaves the component enabled; Advance does nothing while the direction is 0.
void TweenAnimation::Rewind() {
    direction_ = 0;
    elapsed_ = 0;
    progress_ = 0;
    ApplyAt(0);
}

Transform* TweenAnimation::TargetOf(size_t index) {
    if (targets_.size() < tweens_.size()) targets_.resize(tweens_.size());
    Target& t = targets_[index];
    const std::string& path = tweens_[index].target;
    // The found transform is cached and looked up again only when the tween's path changes or the
    // reference is empty. A failed lookup is retried at the next call, so a child added later is
    // picked up.
    if (!t.transform || t.path != path) {
        t.path = path;
        t.transform.Reset(path.empty() ? transform() : transform()->Find(path));
        if (!t.transform)
            Debug::LogError("TweenAnimation on '" + gameObject()->name() + "': no child '" + path + "' to move");
    }
    return t.transform.get();
}

void TweenAnimation::ApplyAt(float elapsed) {
    if (!gameObject()) return;
    // Tweens are applied in list order, so when two write the same property of one target, the
    // later one wins.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Transform* t = TargetOf(i);
        if (!t) continue;
        Vector3 v = tweens_[i].ValueAt(elapsed);
        switch (tweens_[i].property) {
            case TweenProperty::LocalPosition: t->set_localPosition(v); break;
            case TweenProperty::LocalEulerAngles: t->set_localEulerAngles(v); break;
            case TweenProperty::LocalScale: t->set_localScale(v); break;
        }
    }
}

void TweenAnimation::Advance(float deltaTime) {
    if (direction_ == 0) return;
    float length = animationLength();
    // A NaN added to elapsed_ would stay there and fail both end tests, so the play would never
    // finish.
    float dt = std::isfinite(deltaTime) ? deltaTime : 0.0f;
    elapsed_ += dt * static_cast<float>(direction_);
    bool done = false;
    if (direction_ > 0 && elapsed_ >= length) {
        elapsed_ = length;
        done = true;
    } else if (direction_ < 0 && elapsed_ <= 0) {
        elapsed_ = 0;
        done = true;
    }
    // A zero length would divide 0 by 0, so progress goes straight to the end of the current
    // direction.
    progress_ = length > 0 ? elapsed_ / length : (direction_ > 0 ? 1.0f : 0.0f);
    ApplyAt(elapsed_);
    if (!done) return;
    // Disabled before the callback, so the callback sees a finished runner (and may play again).
    direction_ = 0;
    set_enabled(false);
    onComplete.Invoke();
}

}  // namespace Engine
