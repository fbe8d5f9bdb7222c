/*
 * Normalizes the direction both in the constructor and in the setter, so that the distance given
 * to GetPoint is a length in the same units as the origin.
 */
#pragma once
// Half-line from an origin along a unit direction.
#include "engine/math/Vector3.h"

namespace Engine {

class Ray {
public:
    Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : origin_(origin), direction_(direction.normalized()) {}

    Vector3 origin() const { return origin_; }
    void set_origin(const Vector3& o) { origin_ = o; }
    Vector3 direction() const { return direction_; }
    void set_direction(const Vector3& d) { direction_ = d.normalized(); }

    // A negative distance gives a point behind the origin.
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::forward;
};

}  // namespace Engine
