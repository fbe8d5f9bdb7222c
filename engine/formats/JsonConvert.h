#pragma once
// Internal to engine/formats: the bridge between Engine::Json and nlohmann. Include only from .cpp
// files of this module (nlohmann is heavy to compile).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/formats/Json.h"

namespace Engine::JsonConvert {

using Doc = nlohmann::ordered_json;

inline constexpr int kMaxDepth = Json::kMaxDepth;

// Parses text; on malformed or too deeply nested text returns nothing and sets error. Never throws.
std::optional<Doc> ParseDoc(std::string_view text, std::string* error);
// Compact or indented text; invalid UTF-8 in strings is replaced. Never throws.
std::string DumpDoc(const Doc& doc, bool pretty);

Doc ToDoc(const Json& value);
Json FromDoc(const Doc& doc);

}  // namespace Engine::JsonConvert
