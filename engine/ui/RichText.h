#pragma once
// Rich text as labels write it, parsed into runs of one style:
//   <color=#RRGGBB(AA)> <color=#RGB> <color=red> <color="red"> ... </color>
//   <size=N> (pixels) <size=N%> <size=+N> <size=-N> ... </size>
//   <b> </b>  <i> </i>  <s> </s>  (tags nest; each closing tag restores the style before it)
//   <sprite="SHEET" index=N color=#RRGGBBAA>  <sprite name="NAME">  <sprite=N>  <sprite index=N>
// Tag names are not case-sensitive. A tag the label does not know, or a "<" without its ">",
// is shown as text. A closing tag with nothing open does nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct RichTextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;            // UTF-8; may hold line breaks
    std::optional<Color> color;  // none: the label's colour (text) or white (sprite)
    float size = 0;              // pixels
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    // Sprites: a sheet and an index, or a sprite name.
    std::string spriteSheet;
    std::string spriteName;
    int spriteIndex = 0;

    bool operator==(const RichTextRun&) const = default;
};

// Runs in order; neighbouring text of the same style is merged. Without richText the whole
// text is one run.
std::vector<RichTextRun> ParseRichText(std::string_view text, float baseSize, bool richText = true);

}  // namespace Engine
