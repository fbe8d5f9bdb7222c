#pragma once
#include <string>
#include <string_view>

namespace Engine {

class Md5 {
public:
    // MD5 of the text's ASCII bytes as 32 upper-case hex digits; every non-ASCII character
    // (one UTF-8 code point) is hashed as '?'.
    static std::string HashAscii(std::string_view text);
};

}  // namespace Engine
