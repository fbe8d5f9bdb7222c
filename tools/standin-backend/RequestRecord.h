#pragma once
// What the stand-in noted of one request: the route, the body with its secrets masked, and
// whether the "token" header was absent, valid or invalid (never its value).
#include <string>

namespace Standin {

struct RequestRecord {
    std::string route;
    std::string body;
    std::string token;  // "absent", "valid" or "invalid"

    // "token", "bill" and "sig" string values replaced by "***".
    static std::string MaskSecrets(const std::string& text);
};

}  // namespace Standin
