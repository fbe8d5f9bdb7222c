/*
 * Keeps an indexed triangle mesh and serves it to the physics code in world space. SetMesh and
 * Fields store the three lists even when they are inconsistent; Validate is the gate, and
 * ClosestPoint and AppendTriangles run it before they index anything. Both transform the vertices
 * anew on each call, so no world-space copy has to be kept in step. Shape instead hands out
 * pointers to the lists as they are.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(MeshCollider, "Engine.MeshCollider").Base("Engine.Collider");

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<int> subMeshIndexCounts) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    subMeshes_ = std::move(subMeshIndexCounts);
    // Comes after all three lists are in place, because Shape exposes the vertices and triangles
    // directly.
    ShapeChanged();
}

// Takes each sub-mesh count off the triangle's first index until the rest falls inside one. With
// counts 6 and 3, triangle 2 starts at index 6: that is not below 6, so 0 remains, which is below
// 3 and gives sub-mesh 1.
int MeshCollider::SubMeshOfTriangle(int triangleIndex) const {
    if (triangleIndex < 0 || static_cast<size_t>(triangleIndex) * 3 >= triangles_.size()) return -1;
    if (subMeshes_.empty()) return 0;
    long long index = static_cast<long long>(triangleIndex) * 3;
    for (size_t i = 0; i < subMeshes_.size(); ++i) {
        if (index < subMeshes_[i]) return static_cast<int>(i);
        index -= subMeshes_[i];
    }
    return -1;
}

// The first failed test is the one reported; a mesh without any data passes.
std::string MeshCollider::Validate() const {
    if (triangles_.size() % 3 != 0) return "the triangle list holds " + std::to_string(triangles_.size()) + " indices, not a multiple of 3";
    for (size_t i = 0; i < triangles_.size(); ++i)
        if (triangles_[i] < 0 || static_cast<size_t>(triangles_[i]) >= vertices_.size())
            return "triangle index " + std::to_string(triangles_[i]) + " at " + std::to_string(i) + " is outside the " +
                   std::to_string(vertices_.size()) + " vertices";
    for (const Vector3& v : vertices_)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not a finite point";
    if (!subMeshes_.empty()) {
        long long sum = 0;
        for (int c : subMeshes_) {
            if (c < 0 || c % 3 != 0) return "a sub-mesh index count is not a non-negative multiple of 3";
            sum += c;
        }
        if (sum != static_cast<long long>(triangles_.size()))
            return "the sub-meshes hold " + std::to_string(sum) + " indices but the mesh has " +
                   std::to_string(triangles_.size());
    }
    return {};
}

Vector3 MeshCollider::ClosestPoint(const Vector3& position) const {
    if (!Validate().empty() || triangles_.empty()) return position;
    Matrix4x4 m = LocalToWorld();
    Vector3 best = position;
    float bestD = Mathf::Infinity;
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        Vector3 a = m.MultiplyPoint3x4(vertices_[static_cast<size_t>(triangles_[i])]);
        Vector3 b = m.MultiplyPoint3x4(vertices_[static_cast<size_t>(triangles_[i + 1])]);
        Vector3 c = m.MultiplyPoint3x4(vertices_[static_cast<size_t>(triangles_[i + 2])]);
        // Closest point on the triangle's plane, clamped into the triangle by its edges.
        Vector3 n = Vector3::Cross(b - a, c - a);
        Vector3 q = position;
        // n is not unit length, so the dot product is divided by its squared length: with a at the
        // origin, n = (0, 2, 0) and position (1, 3, 1), 6 / 4 = 1.5 and q = (1, 0, 1).
        if (n.sqrMagnitude() > 1e-20f) q = position - n * (Vector3::Dot(position - a, n) / n.sqrMagnitude());
        auto inside = [&](const Vector3& p0, const Vector3& p1) { return Vector3::Dot(Vector3::Cross(p1 - p0, q - p0), n) >= 0; };
        if (!(inside(a, b) && inside(b, c) && inside(c, a))) {
            auto seg = [&](const Vector3& p0, const Vector3& p1) {
                Vector3 d = p1 - p0;
                // The clamp keeps the point between the edge's ends; an edge of almost no length
                // uses p0, which avoids dividing by zero.
                float t = d.sqrMagnitude() > 1e-20f ? std::clamp(Vector3::Dot(position - p0, d) / d.sqrMagnitude(), 0.0f, 1.0f) : 0.0f;
                return p0 + d * t;
            };
            Vector3 cands[3] = {seg(a, b), seg(b, c), seg(c, a)};
            q = cands[0];
            for (auto& cnd : cands)
                if ((cnd - position).sqrMagnitude() < (q - position).sqrMagnitude()) q = cnd;
        }
        float d = (q - position).sqrMagnitude();
        if (d < bestD) {
            bestD = d;
            best = q;
        }
    }
    return best;
}

void MeshCollider::AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const {
    if (!Validate().empty()) return;
    Matrix4x4 m = LocalToWorld();
    // Taken before the vertices go in, so the new indices start after those already there.
    int base = static_cast<int>(worldVertices.size());
    for (const Vector3& v : vertices_) worldVertices.push_back(m.MultiplyPoint3x4(v));
    Vector3 s = transform()->lossyScale();
    // An odd number of negative axes flips the winding, so the last two corners swap to keep the
    // front face in front: with base 10, triangle 0, 1, 2 becomes 10, 12, 11.
    bool mirrored = s.x * s.y * s.z < 0;
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        indices.push_back(base + triangles_[i]);
        indices.push_back(base + triangles_[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + triangles_[mirrored ? i + 1 : i + 2]);
    }
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    // Not copies: the shape is usable only while this collider lives.
    s.vertices = &vertices_;
    s.triangles = &triangles_;
    return s;
}

void MeshCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("vertices", vertices_);
    f("triangles", triangles_);
    f("subMeshes", subMeshes_);
    if (f.IsReading()) {
        // Checked after all three lists are read, since the tests compare them with one another.
        std::string problem = Validate();
        if (!problem.empty()) f.Error("triangles", problem);
    }
}

}  // namespace Engine
