/*
 * Breaks rich text into lines and positioned runs. Measure parses the text at a given size, splits
 * it into atoms and wraps those into lines. LayoutText repeats that for trial sizes when
 * auto-sizing and once more for the final size, then cuts lines that don't fit, aligns the rest
 * and joins neighbouring atoms of one style back into runs. Each trial is a full parse, since the
 * size goes into the parser.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/localization/Utf8.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine {

namespace {

// One letter, blank, line break or sprite, with its run's style.
struct Atom {
    char32_t cp = 0;
    const RichTextRun* run = nullptr;
    std::shared_ptr<Sprite> sprite;
    float advance = 0;
    bool IsSprite() const { return run->kind == RichTextRun::Kind::Sprite; }
    bool IsSpace() const { return !IsSprite() && (cp == U' ' || cp == U'\t'); }
    bool IsBreak() const { return !IsSprite() && cp == U'\n'; }
};

struct Line {
    size_t begin = 0, end = 0;  // atoms [begin, end)
    float width = 0;            // without trailing blanks
    float height = 0;
};

std::shared_ptr<Sprite> FindSprite(const RichTextRun& r, const SpriteAtlas* atlas) {
    if (!atlas) return nullptr;
    if (!r.spriteName.empty()) return atlas->GetSprite(r.spriteName);
    return atlas->GetSheetSprite(r.spriteSheet.empty() ? std::string("default") : r.spriteSheet, r.spriteIndex);
}

// Atoms point into runs, so runs must not grow or be replaced once the atoms exist. Moving a Pass
// keeps the pointers good; a copy's atoms would still point into the source.
struct Pass {
    std::vector<RichTextRun> runs;
    std::vector<Atom> atoms;
    std::vector<Line> lines;
    float width = 0, height = 0;
};

Pass Measure(std::string_view text, const TextLayoutSettings& s, float size, bool wrap, const IFontMetrics& metrics,
             const SpriteAtlas* atlas) {
    Pass p;
    p.runs = ParseRichText(text, size, s.richText);
    for (const RichTextRun& r : p.runs) {
        if (r.kind == RichTextRun::Kind::Sprite) {
            Atom a;
            a.run = &r;
            a.sprite = FindSprite(r, atlas);
            // A sprite that isn't found, or has no height, takes a square of the run's size; a 128
            // by 64 sprite at size 30 is 60 wide.
            float aspect = 1.0f;
            if (a.sprite && a.sprite->rect().height > 0) aspect = a.sprite->rect().width / a.sprite->rect().height;
            a.advance = r.size * aspect;
            p.atoms.push_back(std::move(a));
            continue;
        }
        size_t pos = 0;
        FontStyle style{r.bold, r.italic};
        while (pos < r.text.size()) {
            Atom a;
            a.run = &r;
            a.cp = Utf8::DecodeAt(r.text, pos);
            if (a.cp == U'\r') continue;
            a.advance = a.cp == U'\n' ? 0.0f : metrics.Advance(a.cp, r.size, style);
            p.atoms.push_back(std::move(a));
        }
    }
    const float maxWidth = s.size.x;
    Line line;
    float x = 0;
    size_t lastBreak = 0;  // first atom after the last blank of the line; 0: none
    auto close = [&](size_t end, size_t next) {
        line.end = end;
        p.lines.push_back(line);
        line = Line{};
        line.begin = next;
        lastBreak = 0;
    };
    for (size_t i = 0; i < p.atoms.size(); ++i) {
        const Atom& a = p.atoms[i];
        if (a.IsBreak()) {
            close(i, i + 1);
            x = 0;
            continue;
        }
        // Breaks before an atom that doesn't fit, but not before the line's first atom, so a line
        // takes at least one, nor before a blank, which may hang over the edge. With width 50 and
        // atoms 10 wide, "abc defg" overflows at e; the break goes back to d, and x restarts at 10
        // to count it. A word with no blank before it on the line is split where it overflows.
        if (wrap && x + a.advance > maxWidth + 1e-3f && i > line.begin && !a.IsSpace()) {
            size_t at = lastBreak > line.begin ? lastBreak : i;
            close(at, at);
            x = 0;
            for (size_t k = at; k < i; ++k) x += p.atoms[k].advance;
        }
        x += a.advance;
        if (a.IsSpace()) lastBreak = i + 1;
    }
    // Text ending in a line break gets an empty last line here; empty text gets no line at all.
    if (!p.atoms.empty()) close(p.atoms.size(), p.atoms.size());
    for (Line& l : p.lines) {
        float w = 0, trailing = 0, tallest = 0;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Atom& a = p.atoms[k];
            w += a.advance;
            trailing = a.IsSpace() ? trailing + a.advance : 0;
            tallest = std::max(tallest, metrics.LineHeight(a.run->size));
        }
        l.width = w - trailing;
        // An empty line has no atoms to measure and takes the height of the base size.
        l.height = tallest > 0 ? tallest : metrics.LineHeight(size);
        p.width = std::max(p.width, l.width);
        p.height += l.height;
    }
    return p;
}

// The small tolerance keeps rounding in the sums from refusing a text that fits exactly.
bool Fits(const Pass& p, const TextLayoutSettings& s) {
    return p.height <= s.size.y + 1e-3f && p.width <= s.size.x + 1e-3f;
}

bool SameStyle(const Atom& a, const LaidOutRun& r) {
    return r.kind == RichTextRun::Kind::Text && a.run->color == r.color && a.run->size == r.size &&
           a.run->bold == r.bold && a.run->italic == r.italic && a.run->strikethrough == r.strikethrough;
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextLayoutSettings& s, const IFontMetrics& metrics,
                            const SpriteAtlas* atlas) {
    float size = s.fontSize;
    if (s.autoSize) {
        float lo = std::min(s.minSize, s.maxSize), hi = std::max(s.minSize, s.maxSize);
        if (Fits(Measure(text, s, hi, s.wordWrap, metrics, atlas), s)) {
            size = hi;
        } else {
            // Halves the range 14 times, taking it that a smaller size fits whenever a larger one
            // does; from 18 to 72 the last step is about 0.003. lo moves only to sizes that fit,
            // so the result is one of them, or the minimum if none did.
            for (int i = 0; i < 14; ++i) {
                float mid = (lo + hi) * 0.5f;
                if (Fits(Measure(text, s, mid, s.wordWrap, metrics, atlas), s)) lo = mid;
                else hi = mid;
            }
            size = lo;
        }
    }
    Pass p = Measure(text, s, size, s.wordWrap, metrics, atlas);

    TextLayoutResult out;
    out.fontSize = size;
    // Lines that fit, when cutting.
    size_t shown = p.lines.size();
    if (s.overflow == TextOverflow::Truncate || s.overflow == TextOverflow::Ellipsis) {
        float h = 0;
        shown = 0;
        for (const Line& l : p.lines) {
            if (h + l.height > s.size.y + 1e-3f) break;
            h += l.height;
            ++shown;
        }
        out.truncated = shown < p.lines.size();
    }
    float blockHeight = 0;
    for (size_t i = 0; i < shown; ++i) {
        blockHeight += p.lines[i].height;
        out.width = std::max(out.width, p.lines[i].width);
    }
    out.height = blockHeight;
    out.lineCount = static_cast<int>(shown);

    int a = static_cast<int>(s.alignment);
    // The low byte places the text across, the rest places it down: 0x202 gives h = 2 and v = 2,
    // centred both ways. A centred block taller than the rectangle gets a negative y and sticks
    // out equally at both ends.
    int h = a & 0xFF, v = a >> 8;
    float y = v >= 4 ? s.size.y - blockHeight : v == 2 ? (s.size.y - blockHeight) * 0.5f : 0.0f;
    for (size_t li = 0; li < shown; ++li) {
        const Line& line = p.lines[li];
        float x = h == 4 ? s.size.x - line.width : h == 2 ? (s.size.x - line.width) * 0.5f : 0.0f;
        size_t end = line.end;
        while (end > line.begin && p.atoms[end - 1].IsSpace()) --end;
        for (size_t k = line.begin; k < end; ++k) {
            const Atom& atom = p.atoms[k];
            float boxHeight = metrics.LineHeight(atom.run->size);
            // Smaller text stands on the bottom of the line: a box of 20 in a line of 40 starts 20
            // down.
            float top = y + line.height - boxHeight;
            // A sprite gets a run of its own, centred in its box. A letter joins the previous run
            // only when style, top and x position match exactly, so a new line or a sprite in
            // between starts another.
            if (atom.IsSprite()) {
                LaidOutRun r;
                r.kind = RichTextRun::Kind::Sprite;
                r.color = atom.run->color;
                r.size = atom.run->size;
                r.x = x;
                r.width = atom.advance;
                r.height = atom.run->size;
                r.y = top + (boxHeight - r.height) * 0.5f;
                r.sprite = atom.sprite;
                out.runs.push_back(std::move(r));
            } else if (!out.runs.empty() && SameStyle(atom, out.runs.back()) && out.runs.back().y == top &&
                       out.runs.back().x + out.runs.back().width == x) {
                Utf8::AppendEncoded(out.runs.back().text, atom.cp);
                out.runs.back().width += atom.advance;
            } else {
                LaidOutRun r;
                r.color = atom.run->color;
                r.size = atom.run->size;
                r.bold = atom.run->bold;
                r.italic = atom.run->italic;
                r.strikethrough = atom.run->strikethrough;
                r.x = x;
                r.y = top;
                r.width = atom.advance;
                r.height = boxHeight;
                Utf8::AppendEncoded(r.text, atom.cp);
                out.runs.push_back(std::move(r));
            }
            x += atom.advance;
        }
        y += line.height;
    }
    // The ellipsis goes on the last run shown if that is text; with no line shown there is nothing
    // to carry it.
    if (s.overflow == TextOverflow::Ellipsis && out.truncated && !out.runs.empty()) {
        LaidOutRun& last = out.runs.back();
        if (last.kind == RichTextRun::Kind::Text) {
            last.text += "\u2026";
            last.width += metrics.Advance(U'\u2026', last.size, FontStyle{last.bold, last.italic});
        }
    }
    return out;
}

}  // namespace Engine
