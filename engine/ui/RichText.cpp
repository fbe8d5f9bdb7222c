/*
 * Turns marked-up text into runs in one pass from left to right. Parser::Run hands each bracketed
 * body to Apply, which changes the style state, adds a sprite run or refuses; a refused tag goes
 * through Append as plain characters. Colours and sizes are kept on stacks, the three on-off
 * styles as counters, and Append compares the resulting style with the last run to extend it or
 * start another. A Parser serves one text, since Run moves its runs out.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace Engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which UTF-8 bytes beyond ASCII
    // become where char is signed; hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    // from_chars does not accept a leading plus, which relative sizes such as +4 carry.
    if (s.front() == '+') s.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text has to be consumed, so 12px fails although it starts with a number.
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// A tag's parts: <name=value key=value ...>; values may be in double quotes.
struct Tag {
    std::string name;
    std::string value;
    bool hasValue = false;
    bool valueQuoted = false;
    std::vector<std::pair<std::string, std::string>> attributes;
    // Cleared when the tag is malformed; Apply then refuses it and the tag is shown as text.
    bool ok = true;
};

// Reads a value at s[i]: quoted (to the closing quote) or bare (to a blank).
bool ReadValue(std::string_view s, size_t& i, std::string& out, bool& quoted) {
    quoted = i < s.size() && s[i] == '"';
    if (quoted) {
        size_t end = s.find('"', i + 1);
        if (end == std::string_view::npos) return false;
        out = std::string(s.substr(i + 1, end - i - 1));
        i = end + 1;
        return true;
    }
    size_t start = i;
    while (i < s.size() && s[i] != ' ') ++i;
    out = std::string(s.substr(start, i - start));
    // A bare value may not be empty, while an empty pair of quotes is accepted above and left for
    // Apply to judge.
    return !out.empty();
}

Tag ParseTag(std::string_view s) {
    Tag t;
    size_t i = 0;
    while (i < s.size() && s[i] != '=' && s[i] != ' ') ++i;
    // For the body sprite="A" index=3 the name is sprite, the quoted value is A, and the loop
    // below adds the attribute index with 3. Names and keys are lowered; values keep their case.
    t.name = Lower(s.substr(0, i));
    if (i < s.size() && s[i] == '=') {
        ++i;
        t.hasValue = true;
        if (!ReadValue(s, i, t.value, t.valueQuoted)) t.ok = false;
    }
    while (t.ok && i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i >= s.size()) break;
        size_t start = i;
        while (i < s.size() && s[i] != '=' && s[i] != ' ') ++i;
        std::string key = Lower(s.substr(start, i - start));
        // An attribute without a value spoils the whole tag.
        if (i >= s.size() || s[i] != '=') {
            t.ok = false;
            break;
        }
        ++i;
        std::string value;
        bool quoted = false;
        if (!ReadValue(s, i, value, quoted)) {
            t.ok = false;
            break;
        }
        t.attributes.emplace_back(std::move(key), std::move(value));
    }
    return t;
}

class Parser {
public:
    Parser(float baseSize) : base_(baseSize) {}

    std::vector<RichTextRun> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                size_t close = text.find('>', i + 1);
                size_t nextOpen = text.find('<', i + 1);
                // If another opening bracket comes before the closing one, this one is plain text
                // and the later one gets its own try as a tag.
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                    Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text[i]);
            ++i;
        }
        return std::move(runs_);
    }

private:
    float Size() const { return sizes_.empty() ? base_ : sizes_.back(); }

    RichTextRun Style() const {
        RichTextRun r;
        if (!colors_.empty()) r.color = colors_.back();
        r.size = Size();
        r.bold = bold_ > 0;
        r.italic = italic_ > 0;
        r.strikethrough = strike_ > 0;
        return r;
    }

    void Append(char c) {
        RichTextRun style = Style();
        if (!runs_.empty()) {
            RichTextRun& last = runs_.back();
            // A sprite run is never extended, so text after a sprite starts a new run even in the
            // same style.
            if (last.kind == RichTextRun::Kind::Text && last.color == style.color && last.size == style.size &&
                last.bold == style.bold && last.italic == style.italic && last.strikethrough == style.strikethrough) {
                last.text.push_back(c);
                return;
            }
        }
        style.text.push_back(c);
        runs_.push_back(std::move(style));
    }

    bool Apply(std::string_view body) {
        if (body.empty()) return false;
        if (body.front() == '/') {
            // Each kind closes on its own, so overlapping tags of different kinds need not be
            // closed in reverse order.
            std::string name = Lower(body.substr(1));
            if (name == "color") {
                if (!colors_.empty()) colors_.pop_back();
            } else if (name == "size") {
                if (!sizes_.empty()) sizes_.pop_back();
            } else if (name == "b") {
                if (bold_ > 0) --bold_;
            } else if (name == "i") {
                if (italic_ > 0) --italic_;
            } else if (name == "s") {
                if (strike_ > 0) --strike_;
            } else {
                return false;
            }
            return true;
        }
        Tag t = ParseTag(body);
        if (!t.ok) return false;
        if (t.name == "b" || t.name == "i" || t.name == "s") {
            if (t.hasValue || !t.attributes.empty()) return false;
            (t.name == "b" ? bold_ : t.name == "i" ? italic_ : strike_)++;
            return true;
        }
        if (t.name == "color") {
            Color c;
            // All checks come before the push, so a refused tag leaves no entry for a later
            // closing tag to remove.
            if (!t.hasValue || !t.attributes.empty() || !ColorUtility::TryParseHtmlString(t.value, c)) return false;
            colors_.push_back(c);
            return true;
        }
        if (t.name == "size") {
            if (!t.hasValue || !t.attributes.empty()) return false;
            std::string_view v = t.value;
            float n = 0;
            float size = 0;
            if (!v.empty() && v.back() == '%') {
                if (!ParseFloat(v.substr(0, v.size() - 1), n)) return false;
                // A percentage is taken of the base size, not of the enclosing one: with a base of
                // 20, 150% gives 30 even inside a size of 40.
                size = base_ * n / 100.0f;
            } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
                if (!ParseFloat(v, n)) return false;
                // A signed number is relative to the size in force: +4 inside a size of 40 gives
                // 44.
                size = Size() + n;
            } else {
                if (!ParseFloat(v, n)) return false;
                size = n;
            }
            // A negative result is stored as 0: -15 inside a size of 10 would be -5. It is still
            // pushed, so the closing tag has its entry to remove.
            sizes_.push_back(size < 0 ? 0 : size);
            return true;
        }
        if (t.name == "sprite") return Sprite(t);
        return false;
    }

    bool Sprite(const Tag& t) {
        RichTextRun r;
        r.kind = RichTextRun::Kind::Sprite;
        r.size = Size();
        bool picked = false;
        if (t.hasValue) {
            int index = 0;
            // The quotes decide: a bare 3 is an index, a quoted 3 names a sheet, and so does a
            // bare word that is not a number.
            if (!t.valueQuoted && ParseInt(t.value, index)) {
                r.spriteIndex = index;
            } else {
                r.spriteSheet = t.value;
            }
            picked = true;
        }
        for (auto& [key, value] : t.attributes) {
            if (key == "index") {
                if (!ParseInt(value, r.spriteIndex)) return false;
                picked = true;
            } else if (key == "name") {
                r.spriteName = value;
                picked = true;
            } else if (key == "color") {
                Color c;
                // An unreadable colour is passed over here, while the color tag is refused for
                // one.
                if (ColorUtility::TryParseHtmlString(value, c)) r.color = c;
            } else if (key != "tint") {
                return false;
            }
        }
        // A colour or tint alone does not say which sprite to show.
        if (!picked) return false;
        runs_.push_back(std::move(r));
        return true;
    }

    float base_;
    std::vector<RichTextRun> runs_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    // Counters rather than flags: after two opening b tags, the first closing one leaves the text
    // bold.
    int bold_ = 0, italic_ = 0, strike_ = 0;
};

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text, float baseSize, bool richText) {
    if (!richText) {
        // Empty text gives no run at all, the same as the parser's result for it.
        if (text.empty()) return {};
        RichTextRun r;
        r.text = std::string(text);
        r.size = baseSize;
        return {r};
    }
    return Parser(baseSize).Run(text);
}

}  // namespace Engine
