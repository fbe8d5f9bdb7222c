/*
 * Measures the angle between a transform's forward and its direction to a target, and tests it
 * against a limit.
 */
#include "GameCore/CommonSystem/AngleController.h"

#include <algorithm>
#include <cmath>

namespace GameCore::CommonSystem {

float AngleController::Angle() const {
    if (Expired()) return 0;
    const Engine::Vector3 from = Executor->position();
    Engine::Vector3 to = Target->position();
    if (angle2D) to.y = from.y;
    Engine::Vector3 d = to - from;
    const float length = d.magnitude();
    d = length > 1e-5f ? d / length : Engine::Vector3::zero;
    const Engine::Vector3 f = Executor->forward();
    // With equal heights on both vectors only the horizontal parts differ.
    if (angle2D) d.y = f.y;
    const double lengths = static_cast<double>(d.magnitude()) * f.magnitude();
    if (lengths < 1e-15) return 0;
    // Rounding can push the quotient just past 1, where acos yields NaN.
    const double cosine = std::clamp(Engine::Vector3::Dot(d, f) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 57.29578);
}

// Angle answers 0 once expired, which would pass.
bool AngleController::CanApplyAction() { return !Expired() && Angle() <= MinAngle; }

}  // namespace GameCore::CommonSystem
