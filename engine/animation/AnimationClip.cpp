/*
 * Turns the property text of each curve into a channel and an axis index as a clip is read, and
 * derives the clip's length from its curves.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/EngineFields.h"

namespace Engine {

bool ParseCurveProperty(const std::string& text, PoseChannel& channel, int& component) {
    if (text == "active") {
        channel = PoseChannel::Active;
        component = 0;
        return true;
    }
    auto dot = text.rfind('.');
    // The dot must be the last character but one: in "localScale.x" it is at index 10 of 12
    // characters.
    if (dot == std::string::npos || dot + 2 != text.size()) return false;
    std::string head = text.substr(0, dot);
    char axis = text[dot + 1];
    if (axis < 'x' || axis > 'z') return false;
    // Written before the head is checked, so a false result can still leave a changed component
    // behind.
    component = axis - 'x';
    if (head == "localPosition") channel = PoseChannel::Position;
    else if (head == "localEulerAngles") channel = PoseChannel::Euler;
    else if (head == "localScale") channel = PoseChannel::Scale;
    else return false;
    return true;
}

void CurveBinding::Fields(FieldVisitor& f) {
    f("path", path);
    f("property", property);
    f("curve", curve);
    if (f.IsReading() && !ParseCurveProperty(property, channel, component))
        f.Error("property", "unknown animated property '" + property +
                                "' (expected localPosition.x|y|z, localEulerAngles.x|y|z, localScale.x|y|z or active)");
}

void AnimationClip::Fields(FieldVisitor& f) { f("curves", curves); }

float AnimationClip::length() const {
    // Starting from 0 means the length is not negative, even if the keys are.
    float end = 0;
    for (auto& c : curves)
        if (c.curve.length() > 0) end = std::max(end, c.curve.keys().back().time);
    return end;
}

}  // namespace Engine
