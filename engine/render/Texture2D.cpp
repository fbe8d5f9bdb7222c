/*
 * Holds an RGBA image as one row-major array in memory, filled white, set by pixel or as a whole,
 * or decoded from PNG or JPEG bytes. Static initialisation registers a loader with Resources, and
 * from there an asset path goes through LoadFromFile to LoadImage. Reinitialize and LoadImage
 * raise the revision themselves; the pixel setters do not, so a caller follows them with Apply.
 * pixels_ keeps width_ times height_ entries, which Index relies on.
 */
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

namespace Engine {

namespace {
// Textures are image files under the assets root; a path without extension tries .png, then .jpg.
std::shared_ptr<Asset> LoadTextureAsset(const std::string& path, std::type_index) {
    std::string full = Resources::FullPath(path);
    // The last dot decides: "icon" is tried as icon.png, then icon.jpg, while "v1.2" counts as
    // having an extension and is opened as it stands. If neither file exists, the bare path goes
    // on and LoadFromFile reports it.
    if (std::filesystem::path(path).extension().empty())
        for (const char* ext : {".png", ".jpg"})
            if (std::filesystem::exists(full + ext)) {
                full += ext;
                break;
            }
    std::string error;
    auto tex = Texture2D::LoadFromFile(full, &error);
    if (!tex) Debug::LogError("Resources.Load: texture " + error);
    return tex;
}
// The comma expression registers the loader as a side effect of initialising the constant; true
// merely gives it a value.
[[maybe_unused]] const bool kLoaderRegistered =
    (Resources::RegisterLoader(typeid(Texture2D), &LoadTextureAsset), true);
}  // namespace

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

bool Texture2D::Reinitialize(int width, int height) {
    if (width < 0 || height < 0) {
        Debug::LogError("Texture2D: negative size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    width_ = width;
    height_ = height;
    // Widened before multiplying, so a large size does not overflow int. A zero side is accepted
    // and leaves the array empty.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(255, 255, 255, 255));
    ++revision_;
    return true;
}

// At width 4, x = -1 becomes 3 under Repeat (remainder -1, plus 4) and 0 under Clamp. Neither side
// may be zero, so callers check for empty pixels first.
size_t Texture2D::Index(int x, int y) const {
    auto fit = [this](int v, int size) {
        if (wrapMode_ == TextureWrapMode::Clamp) return v < 0 ? 0 : (v >= size ? size - 1 : v);
        int m = v % size;
        return m < 0 ? m + size : m;
    };
    return static_cast<size_t>(fit(y, height_)) * static_cast<size_t>(width_) + static_cast<size_t>(fit(x, width_));
}

Color Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::clear;
    return pixels_[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (pixels_.empty()) return;
    pixels_[Index(x, y)] = Color32(c);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (auto& p : pixels_) out.push_back(p);
    return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(pixels_.size()) + " pixels");
        return false;
    }
    for (size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32(colors[i]);
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(pixels_.size()) + " pixels");
        return false;
    }
    pixels_ = colors;
    return true;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes the decoder deliver four bytes per pixel whatever the file holds; channels
    // only reports the file's own count. Members change only after this succeeds.
    stbi_uc* data = bytes.empty() ? nullptr
                                  : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h,
                                                          &channels, 4);
    if (!data) {
        if (error) *error = bytes.empty() ? "no image data" : std::string("not a PNG or JPEG image: ") + stbi_failure_reason();
        return false;
    }
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Image files start with the top row; textures with the bottom one.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Flips the rows: with h = 3, texture row 0 reads image row 2.
            const stbi_uc* p = data + (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            pixels_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = Color32(p[0], p[1], p[2], p[3]);
        }
    stbi_image_free(data);
    ++revision_;
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& fullPath, std::string* error) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open '" + fullPath + "'";
        return nullptr;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives no bytes, which LoadImage refuses.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto tex = std::make_shared<Texture2D>();
    std::string why;
    if (!tex->LoadImage(bytes, &why)) {
        if (error) *error = "'" + fullPath + "': " + why;
        return nullptr;
    }
    return tex;
}

}  // namespace Engine
