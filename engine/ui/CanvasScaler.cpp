/*
 * Turns a screen size in pixels into one scale factor from the authored settings, keeping no state
 * between calls.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(CanvasScaler, "Engine.CanvasScaler").Base("Engine.Behaviour");

void CanvasScaler::Fields(FieldVisitor& f) {
    f("uiScaleMode", mode_);
    f("scaleFactor", scaleFactor_);
    f("referenceResolution", referenceResolution_);
    f("screenMatchMode", matchMode_);
    f("matchWidthOrHeight", match_);
    f("referencePixelsPerUnit", referencePixelsPerUnit_);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screen) const {
    float s = scaleFactor_;
    // A zero or negative size on either side leaves the constant factor in force and keeps the
    // divisions and logarithms below defined.
    if (mode_ == ScaleMode::ScaleWithScreenSize && referenceResolution_.x > 0 && referenceResolution_.y > 0 &&
        screen.x > 0 && screen.y > 0) {
        float w = screen.x / referenceResolution_.x;
        float h = screen.y / referenceResolution_.y;
        switch (matchMode_) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // An 800x600 reference on a 1600x600 screen gives w = 2 and h = 1; a match of 0.5
                // averages the logs 1 and 0 to 0.5, so s is about 1.41.
                float logAverage = Mathf::Lerp(std::log2(w), std::log2(h), match_);
                s = std::exp2(logAverage);
                break;
            }
            case ScreenMatchMode::Expand: s = std::min(w, h); break;
            case ScreenMatchMode::Shrink: s = std::max(w, h); break;
        }
    }
    // NaN fails the first test, so it too becomes 1.
    return s > 0 && std::isfinite(s) ? s : 1.0f;
}

}  // namespace Engine
