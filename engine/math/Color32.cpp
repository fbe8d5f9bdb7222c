/*
 * Converts float channels to bytes, limiting them to 0..255 and rounding between: 0.5 scales to
 * 127.5 and becomes 128.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace Engine {

namespace {
uint8_t ToByte(float f) {
    if (!(f > 0.0f)) return 0;  // also NaN
    if (f >= 1.0f) return 255;
    return static_cast<uint8_t>(Mathf::Round(f * 255.0f));
}
}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace Engine
