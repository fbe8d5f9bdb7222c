/*
 * Parses colour text and writes colours back as hex. A leading '#' selects parsing by digit count;
 * other text is looked up in a table of names. Both directions pass through Color32, so channels
 * have 8-bit precision and output clamps HDR values.
 */
#include "engine/math/ColorUtility.h"

#include <cstdio>

#include "engine/math/Color32.h"

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only a is folded to lower case, so b must already be lower case, as the names in kNamed are. The
// folding covers ASCII letters alone.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

struct NamedColor {
    const char* name;
    Color32 value;
};

// These values differ from the Color constants of the same name in places: "green" is half-bright
// here, and "lime" matches Color::green.
constexpr NamedColor kNamed[] = {
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},      {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},        {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}},  {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},   {"black", {0, 0, 0, 255}},         {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},    {"maroon", {128, 0, 0, 255}},      {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},    {"navy", {0, 0, 128, 255}},        {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}},
};
}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view s, Color& color) {
    if (s.empty()) return false;
    if (s[0] != '#') {
        for (const NamedColor& n : kNamed)
            if (EqualsIgnoreCase(s, n.name)) {
                color = n.value;
                return true;
            }
        return false;
    }
    std::string_view hex = s.substr(1);
    int d[8];
    // Must precede the digit loop: d holds eight entries, and longer input would overrun it.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i)
        if ((d[i] = HexDigit(hex[i])) < 0) return false;
    // Alpha stays 255 when the text has three or six digits.
    uint8_t c[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        for (size_t i = 0; i < hex.size(); ++i) c[i] = static_cast<uint8_t>(d[i] * 17);  // "#F80" is "#FF8800"
    } else {
        // Each pair forms one byte, high digit first: "80" is 8 * 16 + 0 = 128.
        for (size_t i = 0; i < hex.size() / 2; ++i) c[i] = static_cast<uint8_t>(d[2 * i] * 16 + d[2 * i + 1]);
    }
    color = Color32(c[0], c[1], c[2], c[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    Color32 c = color;
    char buf[8];
    // The padding keeps leading zeros, so 5 is written as "05" and the length is fixed at six
    // digits plus the terminator.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    Color32 c = color;
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

}  // namespace Engine
