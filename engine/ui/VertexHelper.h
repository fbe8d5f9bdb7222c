#pragma once
// The mesh a graphic fills each frame, in its rectangle's own space (the pivot is the origin).
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct UIVertex {
    Vector3 position;
    Color color = Color::white;
    Vector2 uv0;  // 0..1 over the graphic's texture, v up
};

class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const Vector3& position, const Color& color, const Vector2& uv0);
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    // Refused (with an error in the log) when an index names no vertex.
    bool AddTriangle(int idx0, int idx1, int idx2);
    // Two triangles over four corners given in order around the quad.
    void AddUIVertexQuad(const UIVertex (&verts)[4]);
    void PopulateUIVertex(UIVertex& vertex, int i) const;
    void SetUIVertex(const UIVertex& vertex, int i);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
