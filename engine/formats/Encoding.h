#pragma once
// Text encodings. Texts are UTF-8 std::strings throughout the engine.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Encoding {
public:
    // The text's UTF-8 bytes, unchanged.
    static std::vector<uint8_t> Utf8Bytes(std::string_view text);
    // Text from UTF-8 bytes; a byte sequence that is not valid UTF-8 becomes U+FFFD.
    static std::string Utf8Text(const std::vector<uint8_t>& bytes);
    // The text as ASCII: every character outside 0-127 (one UTF-8 code point, or a stray byte)
    // becomes one '?'.
    static std::string AsciiText(std::string_view utf8);
    static std::vector<uint8_t> AsciiBytes(std::string_view utf8);
};

}  // namespace Engine
