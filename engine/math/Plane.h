#pragma once
// Plane as unit normal and distance: points p on it satisfy Dot(normal, p) + distance == 0.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Plane {
public:
    Plane() = default;
    Plane(const Vector3& inNormal, float d) : normal_(inNormal.normalized()), distance_(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal_(inNormal.normalized()), distance_(-Vector3::Dot(normal_, inPoint)) {}
    // Through three points, normal by the left-hand rule over a -> b -> c.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    Vector3 normal() const { return normal_; }
    void set_normal(const Vector3& n) { normal_ = n.normalized(); }
    float distance() const { return distance_; }
    void set_distance(float d) { distance_ = d; }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    // True when the ray hits in front of its origin; enter is the distance along the ray (negative when
    // the plane is behind, 0 when the ray is parallel).
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 normal_ = Vector3::up;
    float distance_ = 0.0f;
};

}  // namespace Engine
