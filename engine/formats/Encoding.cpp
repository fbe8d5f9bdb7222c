/*
 * Converts between UTF-8 text and bytes, with SequenceLength deciding where each character ends.
 * Both text conversions advance by the length it returns, or by one byte when it returns 0, so
 * their loops end on malformed input too.
 */
#include "engine/formats/Encoding.h"

namespace Engine {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t SequenceLength(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t b = byte(i);
    size_t len;
    uint32_t cp;
    if (b < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms. For E2 82 AC, cp
    // goes from 0x2 to 0x82 to 0x20AC.
    if (b >= 0xC2 && b <= 0xDF) len = 2, cp = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) len = 3, cp = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) len = 4, cp = b & 0x07;
    else return 0;
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    return len;
}

}  // namespace

std::vector<uint8_t> Encoding::Utf8Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string Encoding::Utf8Text(const std::vector<uint8_t>& bytes) {
    std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t len = SequenceLength(s, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            // Skips only the bad byte, so valid text right after it survives; a cut-off E2 82
            // yields two replacements.
            ++i;
        } else {
            out.append(s.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::string Encoding::AsciiText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t len = SequenceLength(utf8, i);
        if (len == 1) out += utf8[i];
        else out += '?';
        i += len ? len : 1;
    }
    return out;
}

std::vector<uint8_t> Encoding::AsciiBytes(std::string_view utf8) {
    std::string ascii = AsciiText(utf8);
    return {ascii.begin(), ascii.end()};
}

}  // namespace Engine
