#pragma once
// A terrain's data: its size, a square grid of height samples (0..1 of size.y) and the alphamap:
// per cell, one weight per texture layer. Cells are indexed [y][x] with x along world X and y
// along world Z, from the terrain's origin corner.
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace Engine {

class Texture2D;

struct TerrainLayer {
    std::shared_ptr<Texture2D> diffuseTexture;
    Vector2 tileSize{15, 15};
    void Fields(FieldVisitor& f);
};

// A block of alphamap cells: weights(y, x, layer).
struct AlphamapBlock {
    int width = 0, height = 0, layers = 0;
    std::vector<float> weights;
    float operator()(int y, int x, int layer) const { return weights[Index(y, x, layer)]; }
    float& operator()(int y, int x, int layer) { return weights[Index(y, x, layer)]; }
    size_t Index(int y, int x, int layer) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * static_cast<size_t>(layers) +
               static_cast<size_t>(layer);
    }
};

class TerrainData final : public Asset, public std::enable_shared_from_this<TerrainData> {
public:
    TerrainData();

    Vector3 size() const { return size_; }
    void set_size(const Vector3& s) { size_ = s; }

    int heightmapResolution() const { return heightRes_; }
    // Resizes the height grid (every sample 0); at least 1.
    void set_heightmapResolution(int res);
    // World height (size.y times the sample) of a grid point, indices clamped.
    float GetHeight(int x, int y) const;
    // Sample (0..1) at a grid point; refused outside the grid.
    void SetHeight(int x, int y, float normalized);
    // Bilinear world height at normalised coordinates (0..1 across the terrain, clamped).
    float GetInterpolatedHeight(float x, float y) const;

    const std::vector<TerrainLayer>& terrainLayers() const { return layers_; }
    // New layers weigh 0 everywhere; removed layers' weights go.
    void set_terrainLayers(std::vector<TerrainLayer> layers);
    int alphamapLayers() const { return static_cast<int>(layers_.size()); }
    int alphamapWidth() const { return alphaW_; }
    int alphamapHeight() const { return alphaH_; }
    // Resets the alphamap to width x height cells, each all first layer.
    void SetAlphamapSize(int width, int height);
    // The weights of the cells [y, y+height) x [x, x+width); an empty block (with an error) when
    // the rectangle leaves the alphamap.
    AlphamapBlock GetAlphamaps(int x, int y, int width, int height) const;
    // Writes a block at x, y; refused (with an error) when it does not fit or has the wrong layer count.
    bool SetAlphamaps(int x, int y, const AlphamapBlock& block);

    void Fields(FieldVisitor& f) override;
    void OnLoaded() override;

private:
    Vector3 size_{1000, 600, 1000};
    int heightRes_ = 33;
    std::vector<float> heights_;
    int alphaW_ = 16, alphaH_ = 16;
    std::vector<float> alphamaps_;  // [y][x][layer]
    std::vector<TerrainLayer> layers_;
};

}  // namespace Engine
