#pragma once

#include <string>
#include <string_view>

namespace Engine {

// True for the names of right-to-left languages: Arabic, Hebrew, Persian (or
// Farsi) and Urdu, in English or in their own script, with or without a region
// in parentheses ("Arabic (Egypt)"). ASCII names compare case-insensitively.
bool IsRTL(std::string_view languageName);

// Turns right-to-left text from logical into visual order for a renderer that
// only draws left to right. Each line that holds a right-to-left letter is
// reversed as a whole, with these kept readable:
// - numbers keep their digit order ("2.5", "10:30");
// - runs of left-to-right words keep their order ("Score: 5");
// - combining marks stay after their base letter;
// - brackets are mirrored so that they still open and close;
// - rich-text tags ("<color=#fff>", "</b>") move as whole units, and matched
//   pairs trade places so each still opens before it closes.
// Lines keep their order. Text without a right-to-left letter is returned
// unchanged, byte for byte. Letters are not reshaped.
std::string FixRTL(std::string_view text);

} // namespace Engine
