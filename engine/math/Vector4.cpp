/*
 * Bodies of the Vector4 operations that build on VectorMath and Mathf.
 */
#include "engine/math/Vector4.h"

#include "engine/math/VectorMath.h"

namespace Engine {

Vector4 Vector4::normalized() const { return VectorMath::Normalized(*this); }

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    return VectorMath::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sq = Dot(b, b);
    // Keeps a zero-length b from dividing by 0. Otherwise (3, 4, 0, 0) on (2, 0, 0, 0) scales b by
    // 6 / 4 and gives (3, 0, 0, 0).
    if (sq < Mathf::Epsilon) return zero;
    return b * (Dot(a, b) / sq);
}

}  // namespace Engine
