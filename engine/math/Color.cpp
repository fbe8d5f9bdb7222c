/*
 * Converts colours between RGB and HSV and provides the clamped blend. Both conversions treat hue
 * as a fraction of a full turn split into six sectors.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace Engine {

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    Color c(V, V, V, 1.0f);
    // With zero saturation or value the colour stays grey or black, whatever the hue.
    if (S != 0.0f && V != 0.0f) {
        float h6 = H * 6.0f;
        int sector = Mathf::FloorToInt(h6);
        float f = h6 - static_cast<float>(sector);
        float p = V * (1.0f - S);
        float q = V * (1.0f - S * f);
        float t = V * (1.0f - S * (1.0f - f));
        // The remainder keeps its sign in C++, hence the added 6: H = -0.1 gives sector -1, which
        // becomes 5.
        switch (((sector % 6) + 6) % 6) {  // hue wraps around
            case 0: c = {V, t, p, 1.0f}; break;
            case 1: c = {q, V, p, 1.0f}; break;
            case 2: c = {p, V, t, 1.0f}; break;
            case 3: c = {p, q, V, 1.0f}; break;
            case 4: c = {t, p, V, 1.0f}; break;
            default: c = {V, p, q, 1.0f}; break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(const Color& rgb, float& H, float& S, float& V) {
    float mx = Mathf::Max({rgb.r, rgb.g, rgb.b});
    float mn = Mathf::Min({rgb.r, rgb.g, rgb.b});
    float delta = mx - mn;
    V = mx;
    // Grey and black have no hue, and returning here avoids dividing by zero below.
    if (mx <= 0.0f || delta <= 0.0f) {
        H = 0.0f;
        S = 0.0f;
        return;
    }
    S = delta / mx;
    float h;
    if (rgb.r == mx)
        h = (rgb.g - rgb.b) / delta;
    else if (rgb.g == mx)
        h = 2.0f + (rgb.b - rgb.r) / delta;
    else
        h = 4.0f + (rgb.r - rgb.g) / delta;
    h /= 6.0f;
    // Hues just below red come out negative: (1, 0, 0.5) gives -0.083, stored as 0.917.
    if (h < 0.0f) h += 1.0f;
    H = h;
}

}  // namespace Engine
