#include "engine/math/Vector4.h"

namespace Engine {

Vector4 Vector4::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 to = target - current;
    float sq = to.sqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sq = Dot(b, b);
    if (sq < Mathf::Epsilon) return zero;
    return b * (Dot(a, b) / sq);
}

}  // namespace Engine
