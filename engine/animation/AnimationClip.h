#pragma once
// Keyed local pose of an object and its children: one curve per animated value, found by the
// child's path below the animated object. Times are seconds from the clip's start.
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace Engine {

class FieldVisitor;

enum class PoseChannel { Position, Euler, Scale, Active };

// "localPosition.x", "localEulerAngles.y", "localScale.z" or "active"; false for anything else.
bool ParseCurveProperty(const std::string& text, PoseChannel& channel, int& component);

struct CurveBinding {
    std::string path;      // below the animated object, "a/b"; empty: the object itself
    std::string property;  // see ParseCurveProperty
    AnimationCurve curve;  // [[time, value, inTangent, outTangent], ...]
    // Parsed from property when read.
    PoseChannel channel = PoseChannel::Position;
    int component = 0;

    void Fields(FieldVisitor& f);
};

class AnimationClip {
public:
    std::vector<CurveBinding> curves;

    void Fields(FieldVisitor& f);
    // Time of the last key of any curve; 0 without keys.
    float length() const;
    bool empty() const { return curves.empty(); }
};

}  // namespace Engine
