/*
 * Maps linear progress to eased progress with one closed formula per curve.
 */
#include "engine/animation/Ease.h"

#include <cmath>

namespace Engine {

float EvaluateEase(Ease ease, float t) {
    constexpr float kHalfPi = 1.57079632679f;
    // NaN fails both comparisons and passes through unclamped.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear:
        case Ease::Curve: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -(std::cos(2 * kHalfPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The halves meet at t = 0.5: 2 * 0.25 and 1 - 2 * 0.25 both give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    }
    // Reached only by a value outside the enumeration.
    return t;
}

}  // namespace Engine
