/*
 * Keeps keys in time order and blends between the two that surround a requested time. The
 * constructors and set_keys sort the whole list, while AddKey and MoveKey insert at the position
 * found by binary search; Evaluate relies on that order. AddKey refuses a time that is already
 * taken, but bulk loading accepts keys with equal times.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

void CheckIndex(int index, size_t size, const char* what) {
    if (index < 0 || static_cast<size_t>(index) >= size)
        throw std::out_of_range(std::string("AnimationCurve::") + what + ": key index " + std::to_string(index) +
                                " out of range (curve has " + std::to_string(size) + " keys)");
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

// The stable sort leaves keys with equal times in the order they were given.
void AnimationCurve::Sort() { std::stable_sort(keys_.begin(), keys_.end(), ByTime); }

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

// Compares times exactly and returns the first match. NaN equals nothing, so it gives -1.
int AnimationCurve::IndexOf(float time) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].time == time) return static_cast<int>(i);
    return -1;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // before the first key, or NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than time. The two checks above ensure that it exists and has a
    // predecessor. ByTime ignores the value of the probe key.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), ByTime);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;  // > 0: k0.time <= time < k1.time
    // A non-finite slope on either side makes the segment a step; used in the sum below, it would
    // yield infinity or NaN.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;  // stepped
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights. At s = 0.5 they are 0.5, 0.125, 0.5 and -0.125; h00 and h01 add up to 1.
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by dt.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(float time, float value) {
    if (IndexOf(time) >= 0) return -1;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), ByTime);
    float tangent = 0.0f;
    if (next != keys_.begin() && next != keys_.end()) {
        const Keyframe& prev = *(next - 1);
        // No division by zero: equal times were refused above, so prev is earlier and next is
        // later than time. Between (0, 0) and (2, 4) the new key gets slope 2, whatever its own
        // value.
        tangent = (next->value - prev.value) / (next->time - prev.time);
    }
    return AddKey(Keyframe(time, value, tangent, tangent));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (IndexOf(key.time) >= 0) return -1;
    auto at = keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, ByTime), key);
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index, keys_.size(), "MoveKey");
    Keyframe moved = key;
    int existing = IndexOf(key.time);
    // The old time must be read here, before the erase shifts the keys.
    if (existing >= 0 && existing != index) moved.time = keys_[static_cast<size_t>(index)].time;
    keys_.erase(keys_.begin() + index);
    // Searching after the erase makes the result an index into the final list: with times 0, 1, 2,
    // moving key 0 to 1.5 returns 1.
    auto at = keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), moved, ByTime), moved);
    return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index, keys_.size(), "RemoveKey");
    keys_.erase(keys_.begin() + index);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index, keys_.size(), "operator[]");
    return keys_[static_cast<size_t>(index)];
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    // With both inner tangents equal to the slope, the Hermite segment is a straight line. The
    // outer tangents are not used by Evaluate.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

}  // namespace Engine
