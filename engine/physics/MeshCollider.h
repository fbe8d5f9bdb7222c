#pragma once
// A triangle mesh. Triangles are listed sub-mesh after sub-mesh, so 3 × a hit's triangle index
// falls into the index range of the hit's sub-mesh. Only front faces (clockwise seen from the
// front, normal = cross(b - a, c - a)) are hit by queries.
#include "engine/physics/Collider.h"

namespace Engine {

class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Index counts of the sub-meshes, in order; empty means one sub-mesh of every index.
    const std::vector<int>& subMeshes() const { return subMeshes_; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<int> subMeshIndexCounts = {});
    // The sub-mesh holding a triangle, or -1 when the index is outside the mesh.
    int SubMeshOfTriangle(int triangleIndex) const;
    // Empty when the mesh data are consistent, else what is wrong.
    std::string Validate() const;

    Vector3 ClosestPoint(const Vector3& position) const override;
    void AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const override;
    ColliderShape Shape() const override;
    void Fields(FieldVisitor& f) override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<int> subMeshes_;
};

}  // namespace Engine
