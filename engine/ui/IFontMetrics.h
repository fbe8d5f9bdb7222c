#pragma once
// How wide text is: the layout measures with this, the renderer draws with the matching font.
#include <memory>

namespace Engine {

struct FontStyle {
    bool bold = false;
    bool italic = false;
};

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // Horizontal advance of one code point at a pixel size.
    virtual float Advance(char32_t codePoint, float size, FontStyle style) const = 0;
    // Distance between the tops of two lines at a pixel size.
    virtual float LineHeight(float size) const = 0;
};

// Every glyph the same width: headless layout that tests can work out by hand.
class FixedAdvanceFontMetrics final : public IFontMetrics {
public:
    static constexpr float kAdvance = 0.5f;     // × size, per code point
    static constexpr float kLineHeight = 1.2f;  // × size
    float Advance(char32_t codePoint, float size, FontStyle) const override {
        return codePoint == U'\n' ? 0.0f : size * kAdvance;
    }
    float LineHeight(float size) const override { return size * kLineHeight; }
};

}  // namespace Engine
