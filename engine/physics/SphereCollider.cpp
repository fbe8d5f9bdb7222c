/*
 * Describes a sphere by a local centre and radius and answers queries about it. The setters finish
 * with ShapeChanged(), and Shape() hands out the local values unscaled, while ClosestPoint works
 * in world space.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(SphereCollider, "Engine.SphereCollider").Base("Engine.Collider");

void SphereCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::set_radius(float r) {
    radius_ = r;
    ShapeChanged();
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    Vector3 s = transform()->lossyScale();
    // A sphere cannot stretch, so the largest absolute axis scale applies to it all: radius 0.5
    // under scale (1, -3, 2) becomes 1.5.
    float r = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector3 c = LocalToWorld().MultiplyPoint3x4(center_);
    Vector3 d = position - c;
    // Points inside come back unchanged. Beyond this test d is longer than r, so it has a
    // direction to normalise.
    if (d.sqrMagnitude() <= r * r) return position;
    return c + d.normalized() * r;
}

void SphereCollider::AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const {
    // A capsule whose two ends coincide is a sphere.
    AppendCapsule(LocalToWorld(), center_, center_, radius_, worldVertices, indices);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

void SphereCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("center", center_);
    f("radius", radius_);
}

}  // namespace Engine
