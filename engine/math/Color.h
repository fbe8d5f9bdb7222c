/*
 * Defines a colour value type with channel-wise arithmetic and named constants. The operators
 * treat alpha like the other channels and do not clamp, so results can leave 0..1; Lerp limits
 * only its t. The constants are declared inside the struct but defined after it, because the type
 * is incomplete until its closing brace.
 */
#pragma once
// Linear RGBA colour with float components (nominally 0..1, HDR values allowed).
#include <stdexcept>

namespace Engine {

struct Color {
    // A default colour is fully transparent black, unlike the three-argument constructor, which
    // sets alpha to 1.
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr float& operator[](int i) {
        switch (i) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            // In a constant expression a bad index fails to compile, since the throw cannot be
            // evaluated there.
            default: throw std::out_of_range("Color index out of range");
        }
    }
    // Reuses the switch of the mutable form. The cast is only read through, and the channel is
    // returned by value.
    constexpr float operator[](int i) const { return const_cast<Color&>(*this)[i]; }

    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    // t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);
    // Values of t outside 0..1 extrapolate: from 0.2 to 0.6 at t = 2 gives 1.0.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // H, S, V in [0, 1]; alpha 1. Without hdr the result is clamped to [0, 1].
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);
    // Alpha is dropped. V is the largest channel and may exceed 1 for HDR colours.
    static void RGBToHSV(const Color& rgb, float& H, float& S, float& V);

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Multiplies alpha too: two colours with alpha 0.5 give 0.25.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    // Exact comparison without tolerance; a NaN channel makes a colour unequal to itself.
    friend constexpr bool operator==(const Color& x, const Color& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

// Being inline, these definitions can appear in every source file that includes the header.
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not pure yellow: (1, 235/255, 4/255), as in the engine we mirror.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace Engine
