/*
 * Describes a box by a centre and size in local space. The setters report each change through
 * ShapeChanged. ClosestPoint and AppendTriangles apply LocalToWorld themselves, while Shape hands
 * out the untransformed values.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(BoxCollider, "Engine.BoxCollider").Base("Engine.Collider");

void BoxCollider::set_center(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::set_size(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
    Matrix4x4 m = LocalToWorld();
    Vector3 local = m.inverse().MultiplyPoint3x4(position) - center_;
    // Absolute values keep the lower clamp bound from exceeding the upper one when a size is
    // negative. With size 2 the half is 1, so a local x of 3 becomes 1.
    Vector3 h(std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f);
    Vector3 c(std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z));
    // A point inside gets its exact input back, without rounding from the trip through the matrix.
    if (c == local) return position;
    return m.MultiplyPoint3x4(c + center_);
}

void BoxCollider::AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const {
    Matrix4x4 m = LocalToWorld();
    // Vertices already in the list shift the new indices by this much.
    int base = static_cast<int>(worldVertices.size());
    Vector3 h = size_ * 0.5f;
    // Bits 0, 1 and 2 of i pick the x, y and z side: corner 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        worldVertices.push_back(m.MultiplyPoint3x4(
            center_ + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z)));
    Vector3 worldCentre = m.MultiplyPoint3x4(center_);
    // Each face as two triangles, turned so that their front faces point outwards.
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (auto& f : faces) {
        int q[4] = {base + f[0], base + f[1], base + f[2], base + f[3]};
        const Vector3& a = worldVertices[static_cast<size_t>(q[0])];
        Vector3 n = Vector3::Cross(worldVertices[static_cast<size_t>(q[1])] - a, worldVertices[static_cast<size_t>(q[2])] - a);
        Vector3 mid = (a + worldVertices[static_cast<size_t>(q[2])]) * 0.5f;
        // Mirroring turns the normal inwards. Swapping these two corners reverses both triangles
        // and keeps their shared diagonal.
        if (Vector3::Dot(n, mid - worldCentre) < 0) std::swap(q[1], q[3]);
        indices.insert(indices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

void BoxCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("center", center_);
    f("size", size_);
}

}  // namespace Engine
