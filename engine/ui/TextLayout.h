#pragma once
// Lays rich text out in a rectangle: words wrap at blanks (a word longer than the line breaks
// between letters), line breaks start new lines, lines align horizontally and the block
// vertically, lines that do not fit may be cut, and the size may be chosen to fit.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/RichText.h"

namespace Engine {

class Sprite;
class SpriteAtlas;

// The values follow the common text component's numbering, so authored numbers mean the same.
enum class TextAlignment : int {
    TopLeft = 257, Top = 258, TopRight = 260,
    Left = 513, Center = 514, Right = 516,
    BottomLeft = 1025, Bottom = 1026, BottomRight = 1028,
};
// Overflow draws every line; Truncate drops the lines that do not fit; Ellipsis drops them and
// ends the last shown line with "…"; Masking draws every line clipped to the rectangle.
enum class TextOverflow : int { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3 };

struct TextLayoutSettings {
    Vector2 size;  // the rectangle
    float fontSize = 36.0f;
    bool autoSize = false;
    float minSize = 18.0f;
    float maxSize = 72.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool richText = true;
};

// A piece drawn at once, in the rectangle's space from its top-left corner (x right, y down).
struct LaidOutRun {
    RichTextRun::Kind kind = RichTextRun::Kind::Text;
    std::string text;
    std::optional<Color> color;
    float x = 0, y = 0, width = 0, height = 0;
    float size = 0;
    bool bold = false, italic = false, strikethrough = false;
    std::shared_ptr<Sprite> sprite;  // sprites; null when the atlas has no such sprite
};

struct TextLayoutResult {
    std::vector<LaidOutRun> runs;
    float fontSize = 0;   // the size used (auto-sizing picks it)
    float width = 0;      // the widest line
    float height = 0;     // of the lines shown
    int lineCount = 0;    // shown
    bool truncated = false;
};

TextLayoutResult LayoutText(std::string_view text, const TextLayoutSettings& settings, const IFontMetrics& metrics,
                            const SpriteAtlas* atlas);

}  // namespace Engine
