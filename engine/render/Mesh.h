#pragma once
// Triangle meshes: vertices with normals, texture coordinates and colours, and index lists per
// sub-mesh (one material each). Built at run time, authored as JSON, or one of the primitives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace Engine {

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

class Mesh final : public Asset, public std::enable_shared_from_this<Mesh> {
public:
    Mesh();
    // A run-time copy (no path) with the same data.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    // The engine's primitives, sized as the engine we mirror: cube 1 m, sphere 0.5 m radius,
    // capsule and cylinder 2 m tall and 0.5 m radius, plane 10 m on XZ, quad 1 m on XY facing -Z.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // "Cube", "Sphere", ... (case-sensitive); false for anything else.
    static bool PrimitiveFromName(const std::string& name, PrimitiveType& out);
    static const char* PrimitiveName(PrimitiveType type);
    // The primitive this mesh was made as, if any (a primitive keeps its name when copied to fields).
    bool isPrimitive() const { return primitive_; }
    PrimitiveType primitiveType() const { return primitiveType_; }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Refused (with an error) when the triangles use vertices the new list does not have.
    void set_vertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    // Empty, or one per vertex; anything else is refused with an error.
    void set_normals(std::vector<Vector3> n);
    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void set_colors(std::vector<Color> c);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Growing adds empty sub-meshes, shrinking drops the last ones.
    void set_subMeshCount(int count);
    // Indices of one sub-mesh, three per triangle. Refused (with an error) when the count is not a
    // multiple of three or an index is outside the vertex list; a new sub-mesh index grows the list.
    bool SetTriangles(std::vector<int> triangles, int submesh);
    std::vector<int> GetTriangles(int submesh) const;
    // Every sub-mesh's indices, in sub-mesh order.
    std::vector<int> triangles() const;
    // One sub-mesh holding these indices.
    void set_triangles(std::vector<int> triangles);
    int GetIndexCount(int submesh) const;
    // Offset of the sub-mesh's first index in the concatenated list.
    int GetIndexStart(int submesh) const;
    const std::vector<std::vector<int>>& subMeshes() const { return subMeshes_; }

    Bounds bounds() const { return bounds_; }
    void set_bounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    // Smooth normals: area-weighted average of the faces around each vertex.
    void RecalculateNormals();
    void Clear();

    // Bumped by every change, so back ends know when to upload again.
    uint64_t revision() const { return revision_; }

    void Fields(FieldVisitor& f) override;
    void OnLoaded() override;

private:
    void Touch() { ++revision_; }
    bool IndicesFit(const std::vector<int>& tris, size_t vertexCount) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
    uint64_t revision_ = 1;
    bool primitive_ = false;
    PrimitiveType primitiveType_ = PrimitiveType::Cube;
};

}  // namespace Engine
