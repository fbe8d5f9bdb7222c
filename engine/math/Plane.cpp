/*
 * Derives a plane from three points and finds where a ray meets a plane.
 */
#include "engine/math/Plane.h"

namespace Engine {

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal_(Vector3::Cross(b - a, c - a).normalized()), distance_(-Vector3::Dot(normal_, a)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction(), normal_);
    // From origin (0, 5, 0) straight down onto the plane y = 0, ndot is -5 and vdot -1, so enter
    // is 5.
    float ndot = -Vector3::Dot(ray.origin(), normal_) - distance_;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

}  // namespace Engine
