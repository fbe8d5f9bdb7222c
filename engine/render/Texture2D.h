#pragma once
// A readable RGBA texture: pixels stored bottom row first (y up), read and written on the CPU;
// Apply marks the pixels for upload. Loaded from PNG or JPEG files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"

namespace Engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture2D final : public Asset, public std::enable_shared_from_this<Texture2D> {
public:
    Texture2D() = default;
    // Every pixel white.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(TextureWrapMode m) { wrapMode_ = m; }
    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode m) { filterMode_ = m; }

    // Coordinates outside the texture wrap or clamp by the wrap mode; an empty texture reads clear.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Row by row from the bottom.
    std::vector<Color> GetPixels() const;
    // Refused with an error unless there is exactly one colour per pixel.
    bool SetPixels(const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const { return pixels_; }
    bool SetPixels32(const std::vector<Color32>& colors);
    // Resizes to width x height (white); false for a negative size.
    bool Reinitialize(int width, int height);
    // Marks the pixels as changed for the back end.
    void Apply() { ++revision_; }
    uint64_t revision() const { return revision_; }
    const std::vector<Color32>& RawPixels() const { return pixels_; }

    // Decodes PNG or JPEG bytes into this texture; false (texture unchanged) when they are not an image.
    bool LoadImage(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    // Reads an image file; null with the reason in error when it cannot be read.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& fullPath, std::string* error = nullptr);

private:
    size_t Index(int x, int y) const;
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
    uint64_t revision_ = 1;
};

}  // namespace Engine
