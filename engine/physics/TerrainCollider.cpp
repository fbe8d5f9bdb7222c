/*
 * Keeps a grid of heights and offers it as a shape or as triangles. Data arrive through SetHeights
 * or Fields, and neither refuses a bad grid: Validate() describes the problem, Fields reports it
 * when reading, and AppendTriangles then adds nothing.
 */
#include "engine/physics/TerrainCollider.h"

#include <cmath>

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(TerrainCollider, "Engine.TerrainCollider").Base("Engine.Collider");

void TerrainCollider::SetHeights(int samplesX, int samplesZ, std::vector<float> heights, const Vector3& size) {
    samplesX_ = samplesX;
    samplesZ_ = samplesZ;
    heights_ = std::move(heights);
    size_ = size;
    ShapeChanged();
}

std::string TerrainCollider::Validate() const {
    if (samplesX_ == 0 && samplesZ_ == 0 && heights_.empty()) return {};  // no terrain yet
    // One cell needs two samples each way, and AppendTriangles divides by the sample count minus
    // one.
    if (samplesX_ < 2 || samplesZ_ < 2) return "a terrain needs at least 2 × 2 height samples";
    // Casting before multiplying keeps the product from overflowing int.
    if (heights_.size() != static_cast<size_t>(samplesX_) * static_cast<size_t>(samplesZ_))
        return "the terrain has " + std::to_string(heights_.size()) + " heights for " + std::to_string(samplesX_) +
               " × " + std::to_string(samplesZ_) + " samples";
    // Only x and z must be above zero; y just has to be finite, so a flat terrain passes.
    if (!(size_.x > 0) || !(size_.z > 0) || !std::isfinite(size_.x) || !std::isfinite(size_.y) || !std::isfinite(size_.z))
        return "the terrain size must be positive";
    for (float h : heights_)
        if (!std::isfinite(h)) return "a terrain height is not a finite number";
    return {};
}

void TerrainCollider::AppendTriangles(std::vector<Vector3>& worldVertices, std::vector<int>& indices) const {
    if (!Validate().empty() || heights_.empty()) return;
    Vector3 origin = transform()->position();
    // The lists may already hold other geometry, so the new indices start after the existing
    // vertices.
    int base = static_cast<int>(worldVertices.size());
    // Samples sit on both edges: 5 samples across 100 units lie 25 apart.
    float dx = size_.x / static_cast<float>(samplesX_ - 1), dz = size_.z / static_cast<float>(samplesZ_ - 1);
    for (int z = 0; z < samplesZ_; ++z)
        for (int x = 0; x < samplesX_; ++x)
            worldVertices.push_back(origin + Vector3(static_cast<float>(x) * dx,
                                                     heights_[static_cast<size_t>(z * samplesX_ + x)] * size_.y,
                                                     static_cast<float>(z) * dz));
    // The last row and column start no cell, so 3 × 3 samples give 4 cells and 8 triangles.
    for (int z = 0; z + 1 < samplesZ_; ++z)
        for (int x = 0; x + 1 < samplesX_; ++x) {
            // With base 0 and 3 samples along X, the cell at x = 1, z = 1 has corners 4, 5, 7 and
            // 8.
            int i00 = base + z * samplesX_ + x, i10 = i00 + 1, i01 = i00 + samplesX_, i11 = i01 + 1;
            // Front faces up: cross(b - a, c - a) points along +Y.
            indices.insert(indices.end(), {i00, i01, i10, i10, i01, i11});
        }
}

ColliderShape TerrainCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Terrain;
    // Points at this collider's own vector instead of copying it, so the shape must not be used
    // after the collider is gone.
    s.heights = &heights_;
    s.samplesX = samplesX_;
    s.samplesZ = samplesZ_;
    s.size = size_;
    return s;
}

void TerrainCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("samplesX", samplesX_);
    f("samplesZ", samplesZ_);
    f("heights", heights_);
    f("size", size_);
    if (f.IsReading()) {
        std::string problem = Validate();
        if (!problem.empty()) f.Error("heights", problem);
    }
}

}  // namespace Engine
