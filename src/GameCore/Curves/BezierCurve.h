#pragma once
// A cubic Bézier path in the scene: the first four control points, in the component's local
// space. Points and velocities are answered in world space; t is limited to [0, 1].
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace GameCore {

class BezierCurve : public Engine::Behaviour {
public:
    BezierCurve();

    std::vector<Engine::Vector3> points;

    Engine::Vector3 GetPoint(float t) const;
    // The world-space derivative.
    Engine::Vector3 GetVelocity(float t) const;
    // The velocity normalised; zero when its length is 1e-5 or less.
    Engine::Vector3 GetDirection(float t) const;
    // The four evenly spaced points (1..4, 0, 0).
    void Reset();

    void Fields(Engine::FieldVisitor& f) override;

    static Engine::Vector3 Point(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                                 const Engine::Vector3& p3, float t);
    static Engine::Vector3 FirstDerivative(const Engine::Vector3& p0, const Engine::Vector3& p1,
                                           const Engine::Vector3& p2, const Engine::Vector3& p3, float t);

private:
    // A control point; a missing one reads as the last present (or zero).
    Engine::Vector3 P(size_t i) const;
};

}  // namespace GameCore
