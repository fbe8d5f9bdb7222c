/*
 * Recognises right-to-left language names and reorders text for drawing from left to right. FixRTL
 * decodes UTF-8 to code points, cuts them at line breaks and passes each line to AppendLine. That
 * splits the line into units which must stay intact, such as numbers, tags and left-to-right runs,
 * swaps matched tags and writes the units out backwards. Classify decides where units begin and
 * end, so a change to its ranges changes the layout of the result.
 */
#include "engine/localization/RightToLeft.h"

#include "engine/localization/Utf8.h"

#include <array>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// A digit or left-to-right letter can start a unit of several characters; a right-to-left letter
// or neutral stands alone with its marks. Only a right-to-left letter makes a line reverse.
enum class Kind { RtlLetter, LtrLetter, Digit, Mark, Neutral };

bool InRange(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Zero-width joiners and variation selectors count as marks too, so they stay behind the character
// they follow.
bool IsMark(char32_t c) {
    return InRange(c, 0x0300, 0x036F) || InRange(c, 0x0591, 0x05BD) || c == 0x05BF ||
           InRange(c, 0x05C1, 0x05C2) || InRange(c, 0x05C4, 0x05C5) || c == 0x05C7 ||
           InRange(c, 0x0610, 0x061A) || InRange(c, 0x064B, 0x065F) || c == 0x0670 ||
           InRange(c, 0x06D6, 0x06DC) || InRange(c, 0x06DF, 0x06E4) || InRange(c, 0x06E7, 0x06E8) ||
           InRange(c, 0x06EA, 0x06ED) || InRange(c, 0x08D3, 0x08FF) || c == 0xFB1E ||
           InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0xFE20, 0xFE2F) || c == 0x200D || c == 0x200C;
}

bool IsDigit(char32_t c) {
    return InRange(c, U'0', U'9') || InRange(c, 0x0660, 0x0669) || InRange(c, 0x06F0, 0x06F9);
}

bool IsRtlLetter(char32_t c) {
    // Hebrew, Arabic, Syriac, Thaana, NKo, Samaritan, Mandaic, Arabic extensions
    // and the Hebrew and Arabic presentation forms.
    return InRange(c, 0x0590, 0x08FF) || InRange(c, 0xFB1D, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF) ||
           InRange(c, 0x10800, 0x10FFF) || InRange(c, 0x1E800, 0x1EFFF);
}

bool IsNeutral(char32_t c) {
    if (c < 0x80) return !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || IsDigit(c));
    return InRange(c, 0x80, 0xBF) || c == 0xD7 || c == 0xF7 || InRange(c, 0x2000, 0x2BFF) ||
           InRange(c, 0x3000, 0x303F) || InRange(c, 0xFE10, 0xFE1F) || InRange(c, 0xFE30, 0xFE6F) ||
           InRange(c, 0xFF01, 0xFF0F) || c == 0xFFFD;
}

// The order of tests matters. Arabic marks, digits and punctuation lie inside the wide ranges of
// IsRtlLetter, and the joiners inside those of IsNeutral, so the narrower tests come first.
// Whatever no test claims, Chinese characters included, counts as left-to-right.
Kind Classify(char32_t c) {
    if (IsMark(c)) return Kind::Mark;
    if (IsDigit(c)) return Kind::Digit;
    // Arabic punctuation sits inside the Arabic block; it reverses with the
    // letters either way, but it must not count as a letter for number runs.
    if (c == 0x060C || c == 0x061B || c == 0x061F || c == 0x06D4) return Kind::Neutral;
    if (IsRtlLetter(c)) return Kind::RtlLetter;
    if (IsNeutral(c)) return Kind::Neutral;
    return Kind::LtrLetter;
}

// These join a number only when a digit follows, so the full stop after "5." becomes a unit of its
// own.
bool IsNumberSeparator(char32_t c) {
    return c == U'.' || c == U',' || c == U':' || c == 0x066B || c == 0x066C;
}

char32_t Mirror(char32_t c) {
    static constexpr std::array<std::pair<char32_t, char32_t>, 7> pairs{{
        {U'(', U')'}, {U'[', U']'}, {U'{', U'}'}, {U'<', U'>'}, {0xAB, 0xBB}, {0x2039, 0x203A},
        {0x201C, 0x201D},
    }};
    for (const auto& [open, close] : pairs) {
        if (c == open) return close;
        if (c == close) return open;
    }
    return c;
}

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Length of a rich-text tag starting at text[i], 0 when none starts there.
std::size_t TagLengthAt(std::u32string_view text, std::size_t i) {
    if (text[i] != U'<' || i + 1 >= text.size()) return 0;
    const char32_t first = text[i + 1];
    // A letter or slash must follow directly, so the "<" in "a < 5" is ordinary text.
    if (!IsAsciiLetter(first) && first != U'/') return 0;
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        if (text[j] == U'>') return j - i + 1;
        // A second "<" before any ">" means the first one opened no tag.
        if (text[j] == U'<') return 0;
    }
    return 0;
}

// "<color=#fff>" -> "color", "</B>" -> "b".
std::u32string TagName(std::u32string_view tag, bool& closing) {
    // Expects a whole tag as found by TagLengthAt and skips its "<". The name ends at the first
    // other character, such as "=" or ">", so attributes play no part in matching.
    std::size_t i = 1;
    closing = i < tag.size() && tag[i] == U'/';
    if (closing) ++i;
    std::u32string name;
    for (; i < tag.size(); ++i) {
        char32_t c = tag[i];
        if (!IsAsciiLetter(c) && !(c >= U'0' && c <= U'9') && c != U'-' && c != U'_') break;
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        name.push_back(c);
    }
    return name;
}

// A piece of a line whose characters keep their order; tag marks the pieces that take part in the
// pairing below.
struct Unit {
    std::u32string text;
    bool tag = false;
};

// Reverses one line (no line breaks in it) if it holds a right-to-left letter.
void AppendLine(std::u32string_view line, std::u32string& out) {
    bool hasRtl = false;
    for (char32_t c : line) hasRtl = hasRtl || Classify(c) == Kind::RtlLetter;
    if (!hasRtl) {
        out.append(line);
        return;
    }

    // Units keep their inner order; the line reverses the order of the units.
    std::vector<Unit> units;
    const std::size_t n = line.size();
    std::size_t i = 0;
    const auto takeMarks = [&](std::size_t j) {
        while (j < n && Classify(line[j]) == Kind::Mark) ++j;
        return j;
    };
    while (i < n) {
        // Tags are tested before the character is classified; otherwise "<" would be taken as a
        // neutral, split off and mirrored.
        if (const std::size_t tag = TagLengthAt(line, i)) {
            units.push_back({std::u32string(line.substr(i, tag)), true});
            i += tag;
            continue;
        }
        const Kind kind = Classify(line[i]);
        std::size_t end = i + 1;
        if (kind == Kind::Digit) {
            // For "10:30", end moves from 1 to 2, jumps to 4 because a digit follows the colon,
            // and finishes at 5, so the time is one unit.
            while (end < n) {
                if (IsDigit(line[end])) {
                    ++end;
                } else if (IsNumberSeparator(line[end]) && end + 1 < n && IsDigit(line[end + 1])) {
                    end += 2;
                } else {
                    break;
                }
            }
            end = takeMarks(end);
        } else if (kind == Kind::LtrLetter) {
            // Left-to-right words with what lies between them, up to the last
            // left-to-right letter or digit before the next right-to-left letter
            // or tag.
            for (std::size_t j = i + 1; j < n; ++j) {
                const Kind k = Classify(line[j]);
                if (k == Kind::RtlLetter || TagLengthAt(line, j) != 0) break;
                // end moves only past characters that are not neutral. In "Score: 5 " before a
                // Hebrew word it stops after the 5, and the last space becomes its own unit, which
                // lands between the two after reversal.
                if (k != Kind::Neutral) end = j + 1;
            }
        } else {
            end = takeMarks(end);
        }
        Unit unit{std::u32string(line.substr(i, end - i))};
        // Only a neutral that forms its own unit is mirrored. Brackets inside a left-to-right run
        // keep their shape, because that run is not reversed.
        if (kind == Kind::Neutral) unit.text[0] = Mirror(unit.text[0]);
        units.push_back(std::move(unit));
        i = end;
    }

    // Reversal would put every closing tag before its opening one; matched pairs
    // trade places first so they still open and close around the same text.
    std::vector<std::pair<std::u32string, std::size_t>> open;
    // With units "<b>", X, "</b>", the swap gives "</b>", X, "<b>", which reads "<b>", X, "</b>"
    // once written backwards. The search runs from the newest opening tag, so nested tags of the
    // same name pair from the inside out.
    for (std::size_t u = 0; u < units.size(); ++u) {
        if (!units[u].tag) continue;
        bool closing = false;
        std::u32string name = TagName(units[u].text, closing);
        if (!closing) {
            open.emplace_back(std::move(name), u);
            continue;
        }
        for (std::size_t k = open.size(); k-- > 0;) {
            if (open[k].first == name) {
                std::swap(units[open[k].second].text, units[u].text);
                // Drops the matched opening tag and any left unclosed inside it, so a later
                // closing tag cannot pair across this one.
                open.resize(k);
                break;
            }
        }
    }
    for (auto it = units.rbegin(); it != units.rend(); ++it) out += it->text;
}

std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

} // namespace

bool IsRTL(std::string_view languageName) {
    std::string_view base = Trim(languageName);
    // "Arabic (Egypt)" is cut to "Arabic ", trimmed, and then compared as "arabic".
    if (const auto paren = base.find('('); paren != std::string_view::npos) {
        base = Trim(base.substr(0, paren));
    }
    static constexpr std::array<std::string_view, 9> names{
        "arabic", "hebrew", "persian", "farsi", "urdu",
        "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9",  // العربية
        "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA",                  // עברית
        "\xD9\x81\xD8\xA7\xD8\xB1\xD8\xB3\xDB\x8C",                  // فارسی
        "\xD8\xA7\xD8\xB1\xD8\xAF\xD9\x88",                          // اردو
    };
    // Only ASCII letters change, so the UTF-8 bytes of names in their own script still match the
    // table.
    const std::string lower = AsciiLower(base);
    for (std::string_view name : names) {
        if (lower == name) return true;
    }
    return false;
}

std::string FixRTL(std::string_view text) {
    const std::u32string cps = Utf8::Decode(text);
    bool hasRtl = false;
    for (char32_t c : cps) hasRtl = hasRtl || Classify(c) == Kind::RtlLetter;
    if (!hasRtl) return std::string(text);  // byte for byte, even if not valid UTF-8

    std::u32string out;
    out.reserve(cps.size());
    const std::u32string_view all(cps);
    std::size_t start = 0;
    // Each break is copied where it stands, which keeps the order of lines. For CRLF, the empty
    // piece between CR and LF adds nothing.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != U'\n' && all[i] != U'\r') continue;
        AppendLine(all.substr(start, i - start), out);
        out.push_back(all[i]);
        start = i + 1;
    }
    // The last line has no break after it; when the text ends in one, this piece is empty.
    AppendLine(all.substr(start), out);
    return Utf8::Encode(out);
}

} // namespace Engine
