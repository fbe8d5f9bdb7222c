#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Stands in for every byte sequence that is not valid UTF-8.
inline constexpr char32_t kReplacement = U'\uFFFD';

// Decodes one code point starting at text[pos] and advances pos past it.
// A malformed or truncated sequence consumes one byte and yields kReplacement,
// so a scan always makes progress and never reads past the end.
char32_t DecodeAt(std::string_view text, std::size_t& pos);

std::u32string Decode(std::string_view text);

// Surrogates and values above U+10FFFF are written as kReplacement.
void AppendEncoded(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

} // namespace Engine::Utf8
