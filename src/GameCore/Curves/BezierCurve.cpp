/*
 * Evaluates a cubic curve from four control points. The static functions do the arithmetic in
 * whatever space their arguments are in; the member functions feed them points through P and carry
 * the result into world space with the component's transform.
 */
#include "GameCore/Curves/BezierCurve.h"

#include "engine/core/EngineFields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace GameCore {

ENGINE_REGISTER(BezierCurve, "GameCore.BezierCurve").Base("Engine.Behaviour");

using Engine::Vector3;

BezierCurve::BezierCurve() { Reset(); }

void BezierCurve::Reset() { points = {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)}; }

void BezierCurve::Fields(Engine::FieldVisitor& f) { f("points", points); }

Vector3 BezierCurve::P(size_t i) const {
    if (points.empty()) return Vector3::zero;
    // With points {A, B} the curve is evaluated as A, B, B, B, so a short list still gives a path.
    return i < points.size() ? points[i] : points.back();
}

Vector3 BezierCurve::Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    t = Engine::Mathf::Clamp01(t);
    float u = 1.0f - t;
    // The weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 BezierCurve::FirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                     float t) {
    t = Engine::Mathf::Clamp01(t);
    float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

Vector3 BezierCurve::GetPoint(float t) const { return transform()->TransformPoint(Point(P(0), P(1), P(2), P(3), t)); }

Vector3 BezierCurve::GetVelocity(float t) const {
    // TransformPoint also adds the object's position, which a derivative must not carry, so it is
    // subtracted again.
    return transform()->TransformPoint(FirstDerivative(P(0), P(1), P(2), P(3), t)) - transform()->position();
}

Vector3 BezierCurve::GetDirection(float t) const {
    Vector3 v = GetVelocity(t);
    float len = v.magnitude();
    return len > 1e-5f ? v / len : Vector3::zero;
}

}  // namespace GameCore
