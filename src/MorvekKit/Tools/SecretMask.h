#pragma once
// Log lines never carry secrets: the text values of "token", "bill" and "sig" members become "***".
#include <string>
#include <string_view>

namespace MorvekKit {

class SecretMask {
public:
    SecretMask() = delete;
    // Works on any text (JSON or not); only string values of those member names are replaced.
    static std::string Mask(std::string_view text);
};

}  // namespace MorvekKit
