/*
 * Builds sprites from an atlas description and paints the atlas's pixels from mathematical shapes,
 * with no image file involved. OnLoaded checks the definitions and fills the sprite map that the
 * lookups and Rasterize read, so it must run after the fields are set and before either is used.
 * Rasterize then tests sample points of a sprite's rectangle against the shape table, which is
 * built once and shared by all atlases.
 */
#include "engine/ui/SpriteAtlas.h"

#include <cmath>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/EngineFields.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {

void SpriteDefinition::Fields(FieldVisitor& f) {
    f("name", name);
    f("rect", rect);
    f("pivot", pivot);
    f("shape", shape);
    f("color", color);
    f("accent", accent);
}

// The sprite map is left out because OnLoaded derives it; the key "sprites" holds the definitions.
void SpriteAtlas::Fields(FieldVisitor& f) {
    f("width", width_);
    f("height", height_);
    f("sprites", definitions_);
    f("sheets", sheets_);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(int width, int height, std::vector<SpriteDefinition> sprites,
                                                 std::map<std::string, std::vector<std::string>> sheets) {
    // The atlas must be owned by a shared_ptr before OnLoaded runs, since the sprites take a weak
    // pointer from it.
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->width_ = width;
    atlas->height_ = height;
    atlas->definitions_ = std::move(sprites);
    atlas->sheets_ = std::move(sheets);
    atlas->OnLoaded();
    return atlas;
}

void SpriteAtlas::OnLoaded() {
    sprites_.clear();
    const std::string where = "Sprite atlas '" + (path().empty() ? name() : path()) + "'";
    if (width_ <= 0 || height_ <= 0 || width_ > 4096 || height_ > 4096) {
        Debug::LogError(where + ": size " + std::to_string(width_) + "x" + std::to_string(height_) +
                        " is not between 1 and 4096");
        // A 1x1 atlas without sprites keeps the later size arithmetic valid: Rasterize gives one
        // transparent pixel.
        width_ = height_ = 1;
        return;
    }
    // Weak, because the atlas owns its sprites and a strong pointer back would keep both alive for
    // good.
    std::weak_ptr<const SpriteAtlas> self = weak_from_this();
    for (auto& d : definitions_) {
        // The checks run in order and the first failure is the one reported. The rectangle test
        // keeps Rasterize inside its pixel buffer: x 200 with width 64 ends at 264 and is refused
        // in an atlas 256 wide.
        std::string what = where + ", sprite '" + d.name + "'";
        if (d.name.empty()) {
            Debug::LogError(where + ": a sprite has no name");
        } else if (sprites_.count(d.name)) {
            Debug::LogError(what + ": named twice, the first is kept");
        } else if (!IsKnownShape(d.shape)) {
            Debug::LogError(what + ": unknown shape '" + d.shape + "'");
        } else if (d.rect.width <= 0 || d.rect.height <= 0 || d.rect.xMin() < 0 || d.rect.yMin() < 0 ||
                   d.rect.xMax() > static_cast<float>(width_) || d.rect.yMax() > static_cast<float>(height_)) {
            Debug::LogError(what + ": its rectangle is empty or leaves the atlas");
        } else {
            Vector2 pivotPixels(d.pivot.x * d.rect.width, d.pivot.y * d.rect.height);
            sprites_[d.name] = std::make_shared<Sprite>(d.name, d.rect, pivotPixels, width_, height_, self);
        }
    }
    // Unknown names are reported but stay in the sheet, so the indices after them don't shift;
    // GetSheetSprite gives null for them.
    for (auto& [sheet, names] : sheets_)
        for (auto& n : names)
            if (!sprites_.count(n)) Debug::LogError(where + ": sheet '" + sheet + "' names the unknown sprite '" + n + "'");
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSheetSprite(const std::string& sheet, int index) const {
    auto it = sheets_.find(sheet);
    if (it == sheets_.end()) return index == 0 ? GetSprite(sheet) : nullptr;
    if (index < 0 || index >= static_cast<int>(it->second.size())) return nullptr;
    return GetSprite(it->second[static_cast<size_t>(index)]);
}

// Shapes in the square [-1, 1]² of their rectangle, v up: the base in the sprite's colour and
// an accent drawn over it.
namespace {
// Rasterize asks accent only about points inside base, so an accent reaching past the base doesn't
// show there.
struct Shape {
    std::function<bool(float, float)> base;
    std::function<bool(float, float)> accent;
};

// Counts the edges crossed by a ray going right from the point; an odd count means inside. An edge
// counts only if one end is above y and the other isn't, which skips horizontal edges before the
// division by their height and keeps the count right for a ray through a corner.
bool InPolygon(const std::vector<Vector2>& p, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    return in;
}
// Ten corners 36 degrees apart, starting at the top and going anticlockwise, alternate between
// tips and notches: the first is (0, 0.95), the second about (-0.24, 0.32).
std::vector<Vector2> StarPoints() {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 == 0 ? 0.95f : 0.4f;
        float a = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5;
        pts.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return pts;
}
float R(float u, float v) { return std::sqrt(u * u + v * v); }
// hw and hh are half sizes. The corner's circle decides only where both distances pass its centre:
// with 0.92, 0.72 and radius 0.2, the point (0.9, 0.7) has dx = dy = 0.18, and 0.065 > 0.04 puts
// it outside.
bool RoundRect(float u, float v, float hw, float hh, float radius) {
    float dx = std::fabs(u) - (hw - radius), dy = std::fabs(v) - (hh - radius);
    if (dx <= 0 || dy <= 0) return std::fabs(u) <= hw && std::fabs(v) <= hh;
    return dx * dx + dy * dy <= radius * radius;
}
// The heart curve (x² + y² - 1)³ - x²y³ <= 0, scaled and shifted to fit the square: on the middle
// axis it runs from v about -0.96 up to the notch at 0.58.
bool Heart(float u, float v) {
    float x = u * 1.25f, y = v * 1.3f + 0.25f;
    float a = x * x + y * y - 1.0f;
    return a * a * a - x * x * y * y * y <= 0.0f;
}
// A disc round (0, -0.3) joined to a triangle whose half width shrinks from 0.55 at the disc's
// centre to 0 at v = 0.9.
bool Flame(float u, float v) {
    if (R(u, v + 0.3f) < 0.55f) return true;
    return v >= -0.3f && v <= 0.9f && std::fabs(u) <= 0.55f * (0.9f - v) / 1.2f;
}

// Segment a on top, then b to f clockwise, g across the middle.
bool SegmentLit(const std::string& lit, float u, float v) {
    constexpr float kHalfWidth = 0.62f, kBar = 0.18f, kHalfHeight = 0.92f;
    // The horizontal bars reach half a bar into the side columns, so lit neighbours join without a
    // gap.
    const bool across = std::fabs(u) <= kHalfWidth - kBar * 0.5f;
    const bool left = u >= -kHalfWidth && u <= -kHalfWidth + kBar;
    const bool right = u <= kHalfWidth && u >= kHalfWidth - kBar;
    const bool upper = v >= 0 && v <= kHalfHeight, lower = v <= 0 && v >= -kHalfHeight;
    for (char s : lit) {
        switch (s) {
            case 'a': if (across && v <= kHalfHeight && v >= kHalfHeight - kBar) return true; break;
            case 'b': if (right && upper) return true; break;
            case 'c': if (right && lower) return true; break;
            case 'd': if (across && v >= -kHalfHeight && v <= -kHalfHeight + kBar) return true; break;
            case 'e': if (left && lower) return true; break;
            case 'f': if (left && upper) return true; break;
            case 'g': if (across && std::fabs(v) <= kBar * 0.5f) return true; break;
            default: break;
        }
    }
    return false;
}

// Built on the first call and kept for the program's life, so the reference stays valid. The
// star's corners are static too, which lets its lambda use them without a capture.
const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes = [] {
        static const std::vector<Vector2> star = StarPoints();
        auto none = [](float, float) { return false; };
        std::map<std::string, Shape> m;
        m["square"] = {[](float u, float v) { return std::fabs(u) <= 0.92f && std::fabs(v) <= 0.92f; }, none};
        m["circle"] = {[](float u, float v) { return R(u, v) <= 0.9f; }, none};
        m["ring"] = {[](float u, float v) { return R(u, v) <= 0.9f && R(u, v) >= 0.6f; }, none};
        m["coin"] = {[](float u, float v) { return R(u, v) <= 0.9f; },
                     [](float u, float v) {
                         float r = R(u, v);
                         return (r >= 0.58f && r <= 0.7f) || (std::fabs(u) <= 0.12f && std::fabs(v) <= 0.38f);
                     }};
        m["nocoin"] = {[](float u, float v) { return R(u, v) <= 0.9f; },
                       [](float u, float v) {
                           return R(u, v) <= 0.8f && (std::fabs(u - v) <= 0.16f || std::fabs(u + v) <= 0.16f);
                       }};
        m["heart"] = {Heart, [](float u, float v) { return R(u + 0.35f, v - 0.25f) <= 0.14f; }};
        m["star"] = {[](float u, float v) { return InPolygon(star, u, v); }, none};
        m["diamond"] = {[](float u, float v) { return std::fabs(u) + std::fabs(v) <= 0.92f; },
                        [](float u, float v) { return std::fabs(u) + std::fabs(v) <= 0.42f; }};
        m["triangle"] = {[](float u, float v) { return v >= -0.75f && std::fabs(u) <= 0.85f * (0.85f - v) / 1.6f; },
                         none};
        m["clock"] = {[](float u, float v) { return R(u, v) <= 0.9f; },
                      [](float u, float v) {
                          float r = R(u, v);
                          return (r >= 0.74f && r <= 0.9f) || (std::fabs(u) <= 0.08f && v >= -0.05f && v <= 0.58f) ||
                                 (std::fabs(v) <= 0.08f && u >= -0.05f && u <= 0.42f);
                      }};
        m["tv"] = {[](float u, float v) { return RoundRect(u, v, 0.92f, 0.72f, 0.2f); },
                   [](float u, float v) { return u >= -0.28f && u <= 0.38f && std::fabs(v) <= (0.38f - u) * 0.6f; }};
        m["door"] = {[](float u, float v) { return std::fabs(u) <= 0.6f && std::fabs(v) <= 0.92f; },
                     [](float u, float v) { return R(u - 0.35f, v) <= 0.11f; }};
        m["grip"] = {[](float u, float v) { return RoundRect(u, v, 0.9f, 0.32f, 0.3f); },
                     [](float u, float v) { return std::fabs(u) <= 0.6f && std::fabs(v) <= 0.08f; }};
        m["eye"] = {[](float u, float v) { return (u / 0.92f) * (u / 0.92f) + (v / 0.56f) * (v / 0.56f) <= 1.0f; },
                    [](float u, float v) { return R(u, v) <= 0.28f; }};
        m["button"] = {[](float u, float v) { return RoundRect(u, v, 0.85f, 0.85f, 0.25f); },
                       [](float u, float v) { return R(u, v) <= 0.42f; }};
        m["ball"] = {[](float u, float v) { return R(u, v) <= 0.88f; },
                     [](float u, float v) { return R(u, v) <= 0.88f && std::fabs(v - 0.3f * u) <= 0.12f; }};
        // The accent is the same flame at half size, its disc centred at v = -0.45.
        m["flame"] = {Flame, [](float u, float v) { return Flame(u * 2.0f, (v + 0.45f) * 2.0f - 0.3f); }};
        // Seven-segment digits "digit0" to "digit9", lit segments in the base colour.
        static const char* const kLit[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg",
                                             "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
        for (int digit = 0; digit < 10; ++digit) {
            const std::string lit = kLit[digit];
            // lit is captured by value, since the loop's string is gone by the time the shape is
            // tested.
            m["digit" + std::to_string(digit)] = {[lit](float u, float v) { return SegmentLit(lit, u, v); }, none};
        }
        return m;
    }();
    return shapes;
}
}  // namespace

bool SpriteAtlas::IsKnownShape(const std::string& shape) { return Shapes().count(shape) != 0; }

// Goes through the sprites in name order and overwrites pixels rather than blending them, so where
// two shapes overlap the later name wins.
std::vector<Color32> SpriteAtlas::Rasterize(bool grayscale) const {
    std::vector<Color32> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(0, 0, 0, 0));
    constexpr int kSamples = 4;  // per axis: soft edges
    for (auto& [name, sprite] : sprites_) {
        const SpriteDefinition* def = nullptr;
        for (auto& d : definitions_)
            if (d.name == name) def = &d;
        if (!def) continue;
        const Shape& shape = Shapes().at(def->shape);
        Rect r = sprite->rect();
        // Rounding outwards takes in pixels the rectangle covers in part: 10.5 to 20.5 gives
        // pixels 10 to 20. Samples beyond the rectangle fall outside [-1, 1], where no base shape
        // reaches.
        int x0 = static_cast<int>(r.xMin()), y0 = static_cast<int>(r.yMin());
        int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                int base = 0, accent = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit at the middles of 4 by 4 cells, at 0.125, 0.375, 0.625 and
                        // 0.875 of the pixel.
                        float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
                        float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
                        float u = (px - r.xMin()) / r.width * 2.0f - 1.0f;
                        float v = (py - r.yMin()) / r.height * 2.0f - 1.0f;
                        if (!shape.base(u, v)) continue;
                        ++base;
                        if (shape.accent(u, v)) ++accent;
                    }
                // Leaves the pixel as it was and keeps the division below from a zero.
                if (base == 0) continue;
                float total = static_cast<float>(kSamples * kSamples);
                // The share is taken of the covered samples, not of all 16, so an edge doesn't
                // fade the accent: 8 covered with 4 in the accent gives an even mix at half the
                // alpha.
                float accentShare = static_cast<float>(accent) / static_cast<float>(base);
                Color c = Color::LerpUnclamped(def->color, def->accent, accentShare);
                c.a *= static_cast<float>(base) / total;
                if (grayscale) c = UiMaterial::ToGray(c);
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Color32(c);
            }
    }
    return pixels;
}

}  // namespace Engine
