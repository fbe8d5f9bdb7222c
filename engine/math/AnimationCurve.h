#pragma once
// Keyed float curve with cubic Hermite segments. Outside its keys it holds the first / last value.
// Keys stay sorted by time and can be edited while the curve is in use.
#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for an empty curve.
    float Evaluate(float time) const;

    // Index of the new key, or -1 when a key already exists at that time. This form computes smooth
    // tangents: the slope between the neighbours, flat at the ends.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index (re-sorting by time) and returns its new index. When another key already
    // sits at key.time, the old key's time is kept. Throws std::out_of_range for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // Throws std::out_of_range for a bad index.
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorted by time.
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Throws std::out_of_range for a bad index.
    const Keyframe& operator[](int index) const;

    // A straight line; a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends; a single key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) { return a.keys_ == b.keys_; }
    friend bool operator!=(const AnimationCurve& a, const AnimationCurve& b) { return !(a == b); }

private:
    int IndexOf(float time) const;
    void Sort();

    std::vector<Keyframe> keys_;
};

}  // namespace Engine
