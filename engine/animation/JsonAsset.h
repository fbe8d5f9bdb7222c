#pragma once
// Reads an asset's declared fields from JSON text, with the same strict rules as the assets
// loader (unknown members and bad values are errors naming the source).
#include <string>
#include <string_view>

namespace Engine {

class Asset;

// False with a message in error (when given) on malformed text or bad fields.
bool ReadJsonAsset(std::string_view text, const std::string& source, Asset& into, std::string* error);

}  // namespace Engine
