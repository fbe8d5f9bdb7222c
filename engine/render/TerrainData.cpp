/*
 * Holds a square grid of normalized heights and a grid of layer weights, both as flat row-major
 * lists. Heights are scaled by size_.y on reading, and weights lie side by side per cell, so the
 * layer count is the stride of alphamaps_. Every change of grid size or layer count must therefore
 * rebuild the matching list. Loading writes the members directly through Fields, and OnLoaded then
 * has to bring lists and sizes back into agreement.
 */
#include "engine/render/TerrainData.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/render/Texture2D.h"

namespace Engine {

void TerrainLayer::Fields(FieldVisitor& f) {
    f("diffuseTexture", diffuseTexture);
    f("tileSize", tileSize);
}

TerrainData::TerrainData() {
    set_name("TerrainData");
    heights_.assign(static_cast<size_t>(heightRes_) * static_cast<size_t>(heightRes_), 0.0f);
    // No layers exist yet, so this leaves the weight list empty.
    SetAlphamapSize(alphaW_, alphaH_);
}

// Resets the terrain to flat, as old heights are not resampled; set the resolution before filling
// in heights.
void TerrainData::set_heightmapResolution(int res) {
    heightRes_ = std::max(res, 1);
    heights_.assign(static_cast<size_t>(heightRes_) * static_cast<size_t>(heightRes_), 0.0f);
}

// Coordinates outside the grid read the nearest edge point, which GetInterpolatedHeight relies on.
float TerrainData::GetHeight(int x, int y) const {
    x = std::clamp(x, 0, heightRes_ - 1);
    y = std::clamp(y, 0, heightRes_ - 1);
    return heights_[static_cast<size_t>(y) * static_cast<size_t>(heightRes_) + static_cast<size_t>(x)] * size_.y;
}

// Takes the height as a fraction of size_.y, stored unclamped: 0.5 with size_.y 600 reads back as
// 300. Unlike GetHeight, a point outside is refused, not moved to the edge.
void TerrainData::SetHeight(int x, int y, float normalized) {
    if (x < 0 || y < 0 || x >= heightRes_ || y >= heightRes_) {
        Debug::LogError("TerrainData.SetHeight: point outside the height grid");
        return;
    }
    heights_[static_cast<size_t>(y) * static_cast<size_t>(heightRes_) + static_cast<size_t>(x)] = normalized;
}

// Takes fractions of the terrain's extent and blends the four surrounding grid points. With
// resolution 5, x = 0.625 lands at 2.5, halfway between columns 2 and 3. At x = 1 the right-hand
// neighbour would be past the grid; GetHeight clamps it and its share is 0.
float TerrainData::GetInterpolatedHeight(float x, float y) const {
    float fx = Mathf::Clamp01(x) * static_cast<float>(heightRes_ - 1);
    float fy = Mathf::Clamp01(y) * static_cast<float>(heightRes_ - 1);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    float a = Mathf::Lerp(GetHeight(x0, y0), GetHeight(x0 + 1, y0), tx);
    float b = Mathf::Lerp(GetHeight(x0, y0 + 1), GetHeight(x0 + 1, y0 + 1), tx);
    return Mathf::Lerp(a, b, ty);
}

void TerrainData::set_terrainLayers(std::vector<TerrainLayer> layers) {
    size_t oldN = layers_.size(), newN = layers.size(), cells = static_cast<size_t>(alphaW_) * static_cast<size_t>(alphaH_);
    std::vector<float> w(cells * newN, 0.0f);
    // The stride changes with the layer count, so each weight moves: going from 2 to 3 layers,
    // cell 3's layer 1 goes from index 7 to 10. Added layers start at 0, and the weights kept
    // after dropping layers are not rescaled.
    for (size_t c = 0; c < cells; ++c)
        for (size_t l = 0; l < std::min(oldN, newN); ++l) w[c * newN + l] = alphamaps_[c * oldN + l];
    // The first layers ever set have no weights to carry over, so layer 0 covers everything.
    if (oldN == 0 && newN > 0)
        for (size_t c = 0; c < cells; ++c) w[c * newN] = 1.0f;
    alphamaps_ = std::move(w);
    layers_ = std::move(layers);
}

// Discards painted weights and gives every cell fully to the first layer; with two layers the list
// reads 1, 0, 1, 0 and so on. Without layers it is empty.
void TerrainData::SetAlphamapSize(int width, int height) {
    alphaW_ = std::max(width, 1);
    alphaH_ = std::max(height, 1);
    size_t n = layers_.size();
    alphamaps_.assign(static_cast<size_t>(alphaW_) * static_cast<size_t>(alphaH_) * n, 0.0f);
    for (size_t c = 0; n > 0 && c < static_cast<size_t>(alphaW_) * static_cast<size_t>(alphaH_); ++c) alphamaps_[c * n] = 1.0f;
}

// A rectangle outside the map gives a default block, not a clipped one; one of zero width or
// height inside it is valid and has no weights.
AlphamapBlock TerrainData::GetAlphamaps(int x, int y, int width, int height) const {
    AlphamapBlock b;
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > alphaW_ || y + height > alphaH_) {
        Debug::LogError("TerrainData.GetAlphamaps: rectangle outside the " + std::to_string(alphaW_) + "x" +
                        std::to_string(alphaH_) + " alphamap");
        return b;
    }
    b.width = width;
    b.height = height;
    b.layers = alphamapLayers();
    b.weights.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(b.layers));
    for (int yy = 0; yy < height; ++yy)
        for (int xx = 0; xx < width; ++xx)
            for (int l = 0; l < b.layers; ++l)
                b(yy, xx, l) = alphamaps_[(static_cast<size_t>(y + yy) * static_cast<size_t>(alphaW_) + static_cast<size_t>(x + xx)) *
                                              static_cast<size_t>(b.layers) + static_cast<size_t>(l)];
    return b;
}

bool TerrainData::SetAlphamaps(int x, int y, const AlphamapBlock& b) {
    // Everything is checked before the first write, so a refused block leaves the map untouched.
    // The weights are stored as given, without making them add up to 1.
    if (b.layers != alphamapLayers() || b.weights.size() != static_cast<size_t>(b.width) * static_cast<size_t>(b.height) * static_cast<size_t>(b.layers) ||
        x < 0 || y < 0 || x + b.width > alphaW_ || y + b.height > alphaH_) {
        Debug::LogError("TerrainData.SetAlphamaps: the block does not fit the alphamap");
        return false;
    }
    for (int yy = 0; yy < b.height; ++yy)
        for (int xx = 0; xx < b.width; ++xx)
            for (int l = 0; l < b.layers; ++l)
                alphamaps_[(static_cast<size_t>(y + yy) * static_cast<size_t>(alphaW_) + static_cast<size_t>(x + xx)) * static_cast<size_t>(b.layers) +
                           static_cast<size_t>(l)] = b(yy, xx, l);
    return true;
}

void TerrainData::Fields(FieldVisitor& f) {
    f("size", size_);
    f("heightmapResolution", heightRes_);
    f("heights", heights_);
    f("alphamapWidth", alphaW_);
    f("alphamapHeight", alphaH_);
    f("terrainLayers", layers_);
    f("alphamaps", alphamaps_);  // [y][x][layer], flat
}

// Needed after reading Fields, since the other methods index the lists by these sizes without
// checking their length.
void TerrainData::OnLoaded() {
    // Sizes that do not match the lists are authoring mistakes: say so and fall back to a valid grid.
    heightRes_ = std::max(heightRes_, 1);
    size_t wantH = static_cast<size_t>(heightRes_) * static_cast<size_t>(heightRes_);
    if (heights_.size() != wantH) {
        // An empty list is taken as not given and filled without an error.
        if (!heights_.empty())
            Debug::LogError("TerrainData '" + path() + "': " + std::to_string(heights_.size()) + " heights for a " +
                            std::to_string(heightRes_) + "x" + std::to_string(heightRes_) + " grid; flattened");
        heights_.assign(wantH, 0.0f);
    }
    alphaW_ = std::max(alphaW_, 1);
    alphaH_ = std::max(alphaH_, 1);
    // Uses the layers just read, so a changed layer count alone also causes a reset.
    size_t wantA = static_cast<size_t>(alphaW_) * static_cast<size_t>(alphaH_) * layers_.size();
    if (alphamaps_.size() != wantA) {
        if (!alphamaps_.empty())
            Debug::LogError("TerrainData '" + path() + "': " + std::to_string(alphamaps_.size()) + " weights for " +
                            std::to_string(alphaW_) + "x" + std::to_string(alphaH_) + " cells of " +
                            std::to_string(layers_.size()) + " layers; reset to the first layer");
        SetAlphamapSize(alphaW_, alphaH_);
    }
}

}  // namespace Engine
