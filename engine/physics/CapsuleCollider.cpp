/*
 * Describes a capsule as a segment along one local axis with a radius around it. ClosestPoint
 * scales the measures itself and works in world space, while AppendTriangles builds the segment
 * locally and passes the matrix on. Both rely on direction_ staying within 0 to 2.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(CapsuleCollider, "Engine.CapsuleCollider").Base("Engine.Collider");

namespace {
Vector3 Axis(int direction) {
    return direction == 0 ? Vector3::right : direction == 2 ? Vector3::forward : Vector3::up;
}
}  // namespace

void CapsuleCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
void CapsuleCollider::set_radius(float r) {
    radius_ = r;
    ShapeChanged();
}
void CapsuleCollider::set_height(float h) {
    height_ = h;
    ShapeChanged();
}
void CapsuleCollider::set_direction(int d) {
    direction_ = std::clamp(d, 0, 2);
    ShapeChanged();
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& position) const {
    Vector3 s = transform()->lossyScale();
    Vector3 sc(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    // The radius follows the larger scale of the two axes across the capsule; for direction 1
    // those are z and x.
    float r = std::fabs(radius_) * std::max(sc[(direction_ + 1) % 3], sc[(direction_ + 2) % 3]);
    // At least two radii, so the segment never gets a negative length; a shorter capsule becomes a
    // sphere.
    float h = std::max(std::fabs(height_) * sc[direction_], 2 * r);
    Vector3 c = LocalToWorld().MultiplyPoint3x4(center_);
    Vector3 d = transform()->rotation() * Axis(direction_) * (0.5f * h - r);
    Vector3 a = c - d, b = c + d, ab = b - a;
    // A sphere has no segment to project onto, so t stays 0 and the division by zero is avoided.
    float t = ab.sqrMagnitude() > 1e-12f ? std::clamp(Vector3::Dot(position - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f) : 0.0f;
    Vector3 onAxis = a + ab * t;
    Vector3 out = position - onAxis;
    if (out.sqrMagnitude() <= r * r) return position;
    return onAxis + out.normalized() * r;
}

void CapsuleCollider::AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const {
    // Radius 0.5 and height 2 give 0.5, so the cap centres lie 0.5 either side of the centre.
    float half = std::max(0.0f, 0.5f * height_ - radius_);
    Vector3 d = Axis(direction_) * half;
    AppendCapsule(LocalToWorld(), center_ - d, center_ + d, radius_, worldVertices, indices);
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

void CapsuleCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("center", center_);
    f("radius", radius_);
    f("height", height_);
    f("direction", direction_);
    // The visitor gets the member itself, bypassing set_direction, so the range is restored here.
    direction_ = std::clamp(direction_, 0, 2);
}

}  // namespace Engine
