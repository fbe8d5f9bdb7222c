#pragma once
// HTML colour strings: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and a few colour names.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

struct ColorUtility {
    // False (and color untouched) when the string is not a colour.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // Upper-case hex without '#': "RRGGBB" / "RRGGBBAA".
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace Engine
