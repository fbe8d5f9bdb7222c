/*
 * Keeps a mesh as a vertex list and a flat index list, three indices to a triangle. Vertices have
 * to be added before the triangles that name them, since each triangle is checked against the
 * current count. Vertices go away only in Clear, together with the indices, so stored indices stay
 * valid.
 */
#include "engine/ui/VertexHelper.h"

#include <string>

#include "engine/core/Debug.h"

namespace Engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
    vertices_.push_back({position, color, uv0});
}

bool VertexHelper::AddTriangle(int a, int b, int c) {
    int n = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        Debug::LogError("VertexHelper.AddTriangle: index out of range (" + std::to_string(a) + ", " +
                        std::to_string(b) + ", " + std::to_string(c) + ") with " + std::to_string(n) + " vertices");
        return false;
    }
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    return true;
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&verts)[4]) {
    int start = currentVertCount();
    for (const auto& v : verts) vertices_.push_back(v);
    // With 4 vertices already present, start is 4 and the triangles are 4, 5, 6 and 6, 7, 4.
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    // An index outside the mesh leaves the caller's vertex untouched.
    if (i >= 0 && i < currentVertCount()) vertex = vertices_[static_cast<size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i >= 0 && i < currentVertCount()) vertices_[static_cast<size_t>(i)] = vertex;
}

}  // namespace Engine
