/*
 * Follows rich text from its tags to its place on the screen. Parsing is tested first, as text cut
 * into runs of one style, then LayoutText, which breaks, aligns and sizes those runs with simple
 * font metrics whose results can be worked out by hand. Sprite tags are then resolved against the
 * real atlas asset, and last the Text component is checked to pass its properties and rectangle on
 * to the same layout. In layout results y grows downwards from the top of the box.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.h"
#include "engine/core/Asset.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace UiTest;

namespace {

// Builds an expected text run. The default size of 10 equals the base size the parse test passes
// in, so a case names a size only when a tag changes it. No colour means that no colour tag is
// open.
RichTextRun T(std::string text, float size = 10, std::optional<Color> color = std::nullopt, bool b = false,
              bool i = false, bool s = false) {
    RichTextRun r;
    r.text = std::move(text);
    r.size = size;
    r.color = color;
    r.bold = b;
    r.italic = i;
    r.strikethrough = s;
    return r;
}

// Builds an expected sprite run. An empty sheet or name means the tag did not give one, and a tag
// without an index is expected to carry 0.
RichTextRun S(std::string sheet, int index, std::string name = "", std::optional<Color> color = std::nullopt,
              float size = 10) {
    RichTextRun r;
    r.kind = RichTextRun::Kind::Sprite;
    r.spriteSheet = std::move(sheet);
    r.spriteIndex = index;
    r.spriteName = std::move(name);
    r.color = color;
    r.size = size;
    return r;
}

// Only for failure messages. It shows whether a run has a colour but not which one, so two runs
// that differ only in colour print alike.
std::string Describe(const std::vector<RichTextRun>& runs) {
    std::string out;
    for (auto& r : runs) {
        out += r.kind == RichTextRun::Kind::Sprite
                   ? "[sprite " + r.spriteSheet + "/" + r.spriteName + "#" + std::to_string(r.spriteIndex) + "]"
                   : "[" + r.text + "]";
        out += " size=" + std::to_string(r.size) + (r.bold ? " b" : "") + (r.italic ? " i" : "") +
               (r.strikethrough ? " s" : "") + (r.color ? " col" : "") + "\n";
    }
    return out;
}

struct ParseCase {
    const char* name;
    const char* text;
    std::vector<RichTextRun> runs;
};
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

const Color kRed(1, 0, 0, 1);
// The alpha byte 0x80 is 128, and 128 / 255 is slightly more than a half, so 0.5f would not be the
// same value.
const Color kHalfGreen(0, 1, 0, 128 / 255.0f);

// Closing a tag returns to the style around it, and relative sizes build on the size in force: 10
// + 4 = 14, then 14 - 6 = 8. Sizes stop at zero, as with 10 - 50. A tag that is unknown, unclosed
// or has a bad value stays in the text as written, but a known closing tag with nothing open
// disappears. Neighbouring text of the same style is one run, so "x<b></b>y" gives a single "xy".
const ParseCase kParseCases[] = {
    {"Plain", "plain text", {T("plain text")}},
    {"Bold", "<b>bold</b> x", {T("bold", 10, {}, true), T(" x")}},
    {"Italic", "<i>it</i>", {T("it", 10, {}, false, true)}},
    {"Strikethrough", "<s>gone</s>", {T("gone", 10, {}, false, false, true)}},
    {"NestedStyles", "<b><i>x</i>y</b>z", {T("x", 10, {}, true, true), T("y", 10, {}, true), T("z")}},
    {"TagNamesIgnoreCase", "<B>x</b>", {T("x", 10, {}, true)}},
    {"HexColour", "<color=#FF0000>red</color>.", {T("red", 10, kRed), T(".")}},
    {"ShortHexColour", "<color=#F00>red</color>", {T("red", 10, kRed)}},
    {"NamedColour", "<color=red>red</color>", {T("red", 10, kRed)}},
    {"QuotedColourWithAlpha", "<color=\"#00FF0080\">g</color>", {T("g", 10, kHalfGreen)}},
    {"ColoursNest",
     "<color=red>a<color=#00FF0080>b</color>c</color>",
     {T("a", 10, kRed), T("b", 10, kHalfGreen), T("c", 10, kRed)}},
    {"PixelSize", "<size=20>a</size>b", {T("a", 20), T("b")}},
    {"PercentSize", "<size=150%>a", {T("a", 15)}},
    {"RelativeSizes", "<size=+4>a<size=-6>b</size></size>", {T("a", 14), T("b", 8)}},
    {"NegativeSizeIsZero", "<size=-50>a", {T("a", 0)}},
    {"UnknownTagIsText", "<foo>x", {T("<foo>x")}},
    {"UnclosedTagIsText", "<b x", {T("<b x")}},
    {"LoneLessThanIsText", "a < b", {T("a < b")}},
    {"LessThanBeforeATag", "1<2<b>x</b>", {T("1<2"), T("x", 10, {}, true)}},
    {"ClosingWithNothingOpen", "</b></color></size>x", {T("x")}},
    {"BadColourIsText", "<color=#GG0000>x", {T("<color=#GG0000>x")}},
    {"BadSizeIsText", "<size=big>x", {T("<size=big>x")}},
    {"StyleTagWithValueIsText", "<b=1>x", {T("<b=1>x")}},
    {"EmptyTagsMerge", "x<b></b>y", {T("xy")}},
    {"LineBreaksStayInTheRun", "a\nb", {T("a\nb")}},
    {"SpriteSheetAndIndex", "<sprite=\"COINS\" index=1 color=#FF0000>", {S("COINS", 1, "", kRed)}},
    {"SpriteByName", "a<sprite name=\"HEARTS\">b", {T("a"), S("", 0, "HEARTS"), T("b")}},
    {"SpriteByIndexOnly", "<sprite=2>", {S("", 2)}},
    {"SpriteIndexAttribute", "<sprite index=3>", {S("", 3)}},
    {"SpriteTakesTheSize", "<size=30><sprite=\"HEART\"></size>", {S("HEART", 0, "", std::nullopt, 30)}},
    {"SpriteWithoutAPickIsText", "<sprite>", {T("<sprite>")}},
    {"SpriteBadIndexIsText", "<sprite index=x>", {T("<sprite index=x>")}},
    {"SpriteUnknownAttributeIsText", "<sprite=1 foo=2>", {T("<sprite=1 foo=2>")}},
    {"Cyrillic", "<b>Привет</b>, мир", {T("Привет", 10, {}, true), T(", мир")}},
};

// Parsing needs no world or canvas, so this does without UiFixture.
class UiParse : public ::testing::TestWithParam<ParseCase> {};

}  // namespace

TEST_P(UiParse, GivesRunsOfOneStyle) {
    const ParseCase& c = GetParam();
    auto runs = ParseRichText(c.text, 10);
    EXPECT_EQ(runs, c.runs) << "got:\n" << Describe(runs) << "want:\n" << Describe(c.runs);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiRichText, OffShowsTheTagsAsText) {
    // The last argument turns tags off. The text then comes back as one run, and empty text gives
    // no runs in either mode.
    auto runs = ParseRichText("<b>x</b>", 12, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(ParseRichText("", 12, false).empty());
    EXPECT_TRUE(ParseRichText("", 12, true).empty());
}

// ---- Layout with fixed metrics: at size 10 a letter is 5 px wide and a line 12 px high ----

namespace {

const FixedAdvanceFontMetrics kFixed;

// Everything else keeps its default. The tests below count on word wrapping being on and on text
// starting at the top left.
TextLayoutSettings Area(float w, float h, float size = 10) {
    TextLayoutSettings s;
    s.size = {w, h};
    s.fontSize = size;
    return s;
}

// Joins runs into lines by their y, so it suits text of one size only: a smaller letter on the
// same line has another y and would start a new entry. Empty lines have no runs and do not show
// up.
std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    // Must differ from the y of the first run, so that a line is opened before out.back() is used.
    float y = -1;
    for (auto& run : r.runs) {
        if (run.y != y) out.emplace_back();
        y = run.y;
        out.back() += run.kind == RichTextRun::Kind::Sprite ? std::string("[sprite]") : run.text;
    }
    return out;
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

// Widths are in pixels at 5 per letter. A width of 30 holds six letters, so "aa bb" fits and "cc"
// moves down. A word wider than the box first goes to a new line and is then cut every four
// letters at width 20: "a", "bcde", "fgh". "Русский" is seven letters, exactly 35, which shows
// that a line may fill the width completely.
const WrapCase kWrapCases[] = {
    {"FitsOnOneLine", "aaa bbb", 100, true, {"aaa bbb"}},
    {"WrapsAtTheBlank", "aaa bbb", 20, true, {"aaa", "bbb"}},
    {"WrapsAtTheLastBlankThatFits", "aa bb cc dd", 30, true, {"aa bb", "cc dd"}},
    {"LongWordBreaksBetweenLetters", "abcdefghij", 20, true, {"abcd", "efgh", "ij"}},
    {"LongWordAfterAShortOne", "a bcdefgh", 20, true, {"a", "bcde", "fgh"}},
    {"NoWrapKeepsOneLine", "aaa bbb ccc", 20, false, {"aaa bbb ccc"}},
    {"LineBreaks", "a\nb", 100, true, {"a", "b"}},
    {"WindowsLineBreaks", "a\r\nb", 100, true, {"a", "b"}},
    {"BlanksAtTheWrapAreDropped", "aaaa    bbbb", 20, true, {"aaaa", "bbbb"}},
    {"CyrillicWrapsByLetter", "Русский язык", 35, true, {"Русский", "язык"}},
};

class UiWrap : public ::testing::TestWithParam<WrapCase> {};

}  // namespace

TEST_P(UiWrap, BreaksLinesWhereTheyOverflow) {
    const WrapCase& c = GetParam();
    // Tall enough that the height never limits the number of lines.
    TextLayoutSettings s = Area(c.width, 1000);
    s.wordWrap = c.wrap;
    auto r = LayoutText(c.text, s, kFixed, nullptr);
    EXPECT_EQ(Lines(r), c.lines);
    EXPECT_EQ(r.lineCount, static_cast<int>(c.lines.size()));
    EXPECT_FLOAT_EQ(r.height, 12.0f * static_cast<float>(c.lines.size()));
    // The small margin is for rounding. Without wrapping a line may run past the box, so the limit
    // is set out of reach.
    for (auto& run : r.runs) EXPECT_LE(run.x + run.width, c.wrap ? c.width + 1e-3f : 1e9f) << run.text;
}

INSTANTIATE_TEST_SUITE_P(Ui, UiWrap, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiTextLayout, EmptyLinesCountTheirHeight) {
    auto r = LayoutText("a\n\nb", Area(100, 100), kFixed, nullptr);
    EXPECT_EQ(r.lineCount, 3);
    // Three lines of 12. The empty one has no run, yet it pushes "b" down to 24.
    EXPECT_FLOAT_EQ(r.height, 36);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_FLOAT_EQ(r.runs[1].y, 24);
    EXPECT_EQ(LayoutText("", Area(100, 100), kFixed, nullptr).lineCount, 0);
}

TEST(UiTextLayout, MixedSizesMakeTheLineAsTallAsItsLargestLetter) {
    auto r = LayoutText("a<size=20>B</size>c", Area(200, 100), kFixed, nullptr);
    // The line is as tall as the size 20 letter. The others are 12 high, so they start at 24 - 12
    // = 12.
    EXPECT_FLOAT_EQ(r.height, 24);
    EXPECT_FLOAT_EQ(r.width, 5 + 10 + 5);
    ASSERT_EQ(r.runs.size(), 3u);
    // Smaller letters sit on the line's bottom.
    EXPECT_FLOAT_EQ(r.runs[0].y, 12);
    EXPECT_FLOAT_EQ(r.runs[1].y, 0);
    EXPECT_FLOAT_EQ(r.runs[1].x, 5);
    EXPECT_FLOAT_EQ(r.runs[2].x, 15);
}

namespace {
struct AlignCase {
    const char* name;
    TextAlignment alignment;
    // The free space is 100 - 10 = 90 across and 100 - 12 = 88 down. Centring takes half of it, 45
    // and 44, and the right and bottom edges take all of it.
    float x, y;  // of "ab" (10 x 12) in a 100 x 100 box
};
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

const AlignCase kAlignCases[] = {
    {"TopLeft", TextAlignment::TopLeft, 0, 0},           {"Top", TextAlignment::Top, 45, 0},
    {"TopRight", TextAlignment::TopRight, 90, 0},        {"Left", TextAlignment::Left, 0, 44},
    {"Center", TextAlignment::Center, 45, 44},           {"Right", TextAlignment::Right, 90, 44},
    {"BottomLeft", TextAlignment::BottomLeft, 0, 88},    {"Bottom", TextAlignment::Bottom, 45, 88},
    {"BottomRight", TextAlignment::BottomRight, 90, 88},
};
class UiAlign : public ::testing::TestWithParam<AlignCase> {};
}  // namespace

TEST_P(UiAlign, PlacesTheBlockInTheBox) {
    TextLayoutSettings s = Area(100, 100);
    s.alignment = GetParam().alignment;
    auto r = LayoutText("ab", s, kFixed, nullptr);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_FLOAT_EQ(r.runs[0].x, GetParam().x);
    EXPECT_FLOAT_EQ(r.runs[0].y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiAlign, ::testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiTextLayout, EachLineAlignsOnItsOwn) {
    TextLayoutSettings s = Area(100, 100);
    // The lines are 20 and 10 wide, so they start at 80 and 90. Aligning the block as a whole
    // would put both at 80.
    s.alignment = TextAlignment::TopRight;
    auto r = LayoutText("abcd\nab", s, kFixed, nullptr);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_FLOAT_EQ(r.runs[0].x, 80);
    EXPECT_FLOAT_EQ(r.runs[1].x, 90);
}

TEST(UiTextLayout, OverflowModesCutTheLinesThatDoNotFit) {
    const char* text = "aaaa bbbb cccc";  // three lines at width 20
    // A height of 30 holds two lines of 12, since a third would need 36.
    TextLayoutSettings s = Area(20, 30);
    s.overflow = TextOverflow::Overflow;
    auto all = LayoutText(text, s, kFixed, nullptr);
    EXPECT_EQ(all.lineCount, 3);
    EXPECT_FALSE(all.truncated);

    s.overflow = TextOverflow::Truncate;
    auto cut = LayoutText(text, s, kFixed, nullptr);
    EXPECT_EQ(cut.lineCount, 2);
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(Lines(cut), (std::vector<std::string>{"aaaa", "bbbb"}));
    // The height covers the kept lines only, 2 * 12.
    EXPECT_FLOAT_EQ(cut.height, 24);

    s.overflow = TextOverflow::Ellipsis;
    auto dots = LayoutText(text, s, kFixed, nullptr);
    // The ellipsis is added to the last kept line without dropping letters, although "bbbb"
    // already fills the 20 pixels.
    EXPECT_EQ(Lines(dots), (std::vector<std::string>{"aaaa", "bbbb\u2026"}));

    // Nothing cut: no ellipsis.
    s.size.y = 100;
    EXPECT_EQ(Lines(LayoutText(text, s, kFixed, nullptr)), (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
}

TEST(UiTextLayout, AutoSizePicksTheLargestSizeThatFits) {
    // Four letters of size / 2 are 2 * size wide, so 40 pixels allow size 20. The height, 24 of
    // 100, is no limit here.
    TextLayoutSettings s = Area(40, 100);
    s.autoSize = true;
    s.minSize = 5;
    s.maxSize = 50;
    s.wordWrap = false;
    auto r = LayoutText("aaaa", s, kFixed, nullptr);  // 4 letters of size / 2
    EXPECT_NEAR(r.fontSize, 20, 0.01f);
    EXPECT_LE(r.width, 40 + 1e-3f);

    s.size = {1000, 1000};
    // There is room for far more, so the maximum of 50 decides.
    EXPECT_FLOAT_EQ(LayoutText("aaaa", s, kFixed, nullptr).fontSize, 50);
    // Nothing fits: the minimum.
    s.size = {1, 1};
    EXPECT_NEAR(LayoutText("aaaa", s, kFixed, nullptr).fontSize, 5, 0.01f);
    // Limits given the wrong way round still bound the size.
    s.size = {1000, 1000};
    s.minSize = 50;
    s.maxSize = 5;
    // With the limits swapped the range is still 5 to 50, and the large box again gives the upper
    // end.
    EXPECT_FLOAT_EQ(LayoutText("aaaa", s, kFixed, nullptr).fontSize, 50);
}

namespace {
// Latin letters 1 px at size 1, Cyrillic ones 2 px: shows the layout measures code points.
class WideCyrillic final : public IFontMetrics {
public:
    float Advance(char32_t cp, float size, FontStyle style) const override {
        // 0x400 to 0x4FF is the Unicode Cyrillic block. Anything outside it, including the
        // replacement character, counts as 1.
        float w = cp >= 0x400 && cp <= 0x4FF ? 2.0f : 1.0f;
        return size * w * (style.bold ? 1.5f : 1.0f);
    }
    float LineHeight(float size) const override { return size; }
};
}  // namespace

TEST(UiTextLayout, CyrillicIsMeasuredByCodePoint) {
    WideCyrillic metrics;
    auto r = LayoutText("Русский", Area(1000, 100), metrics, nullptr);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_EQ(r.runs[0].text, "Русский");
    // Seven letters, 2 px each at size 1, at size 10.
    EXPECT_FLOAT_EQ(r.width, 7 * 2 * 10);
    auto bold = LayoutText("<b>Да</b>no", Area(1000, 100), metrics, nullptr);
    // Two bold Cyrillic letters take 2 * 20 * 1.5 = 60 and two plain Latin ones 20, so each run
    // must be measured in its own style.
    EXPECT_FLOAT_EQ(bold.width, 2 * 2 * 10 * 1.5f + 2 * 10);
    // A broken byte is one replacement letter, not a crash.
    auto broken = LayoutText("a\xD0", Area(1000, 100), metrics, nullptr);
    // The lone lead byte counts as one narrow letter: 10 for "a" and 10 for the replacement.
    EXPECT_FLOAT_EQ(broken.width, 20);
}

// ---- Sprite tags against the game's atlas ----

namespace {
class UiSpriteTags : public UiFixture {
protected:
    void SetUp() override {
        // Loads the same asset the world uses by default, so these tests depend on the sprite
        // names and places in it. If it is missing, the test body is skipped.
        atlas = Resources::Load<SpriteAtlas>("ui/SpriteAtlas");
        ASSERT_NE(atlas, nullptr);
    }
    std::shared_ptr<SpriteAtlas> atlas;
};
}  // namespace

TEST_F(UiSpriteTags, TheAtlasAssetLoads) {
    EXPECT_EQ(atlas->width(), 512);
    EXPECT_EQ(atlas->height(), 256);
    EXPECT_EQ(atlas->spriteCount(), static_cast<int>(atlas->definitions().size()));
    auto coins = atlas->GetSprite("COINS");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->rect(), Rect(0, 0, 64, 64));
    // Texture coordinates are pixels divided by the atlas size: 64 / 512 = 0.125 and 64 / 256 =
    // 0.25.
    EXPECT_EQ(coins->uvMax(), Vector2(64.0f / 512, 64.0f / 256));
    EXPECT_EQ(coins->atlas().get(), atlas.get());
    EXPECT_EQ(ui->defaultSpriteAtlas().get(), atlas.get()) << "the world's default atlas is the same asset";
    // Every sprite is drawn: some opaque pixel inside its rectangle.
    auto pixels = atlas->Rasterize();
    for (auto& d : atlas->definitions()) {
        // Looks at the 16x16 pixels around the centre, so for COINS at 0 to 64 the window is 24 to
        // 39 both ways. A sprite's centre must lie at least 8 pixels inside the atlas, or the
        // index leaves its row or the buffer. The 512 in the index is the atlas width.
        int cx = static_cast<int>(d.rect.center().x), cy = static_cast<int>(d.rect.center().y);
        bool any = false;
        for (int y = cy - 8; y < cy + 8 && !any; ++y)
            for (int x = cx - 8; x < cx + 8 && !any; ++x) any = pixels[static_cast<size_t>(y * 512 + x)].a > 200;
        EXPECT_TRUE(any) << d.name;
    }
}

namespace {
struct SpriteCase {
    const char* name;
    const char* tag;
    const char* sprite;  // null: no such sprite
};
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

// A quoted value is tried as a sheet, and the index picks within it. If there is no such sheet it
// can still name a single sprite, but only at index 0, so "Door" with index 1 finds nothing.
const SpriteCase kSpriteCases[] = {
    {"SheetFirst", "<sprite=\"COINS\" index=0>", "COINS"},
    {"SheetSecond", "<sprite=\"COINS\" index=1>", "COINS_Shop"},
    {"SheetWithoutIndex", "<sprite=\"TVIcon\">", "TVIcon"},
    {"SheetOfOtherName", "<sprite=\"HEART\" index=0>", "HEARTS"},
    {"NameWithoutASheet", "<sprite=\"Door\">", "Door"},
    {"ByName", "<sprite name=\"LookHint\">", "LookHint"},
    {"IndexPastTheSheet", "<sprite=\"COINS\" index=7>", nullptr},
    {"UnknownSheet", "<sprite=\"NOPE\">", nullptr},
    {"NameWithoutASheetPastZero", "<sprite=\"Door\" index=1>", nullptr},
};
// Inherits the atlas loading from UiSpriteTags, so the asset is there for each case.
class UiSpriteTag : public UiSpriteTags, public ::testing::WithParamInterface<SpriteCase> {};
}  // namespace

TEST_P(UiSpriteTag, PicksTheSprite) {
    const SpriteCase& c = GetParam();
    auto r = LayoutText(std::string("a") + c.tag + "b", Area(1000, 100, 20), kFixed, atlas.get());
    // The tag always splits the text into "a", the sprite and "b", even if no sprite is found.
    ASSERT_EQ(r.runs.size(), 3u);
    const LaidOutRun& s = r.runs[1];
    EXPECT_EQ(s.kind, RichTextRun::Kind::Sprite);
    if (c.sprite) {
        ASSERT_NE(s.sprite, nullptr);
        EXPECT_EQ(s.sprite->spriteName(), c.sprite);
    } else {
        // An unknown sprite keeps its run with a null pointer, so whoever draws the runs has to
        // check for it.
        EXPECT_EQ(s.sprite, nullptr);
    }
    // A square sprite takes the font size in width, known or not, and the text goes on after it.
    EXPECT_FLOAT_EQ(s.x, 10);
    EXPECT_FLOAT_EQ(s.width, 20);
    // At size 20 "a" is 10 wide and the sprite 20, so "b" starts at 30.
    EXPECT_FLOAT_EQ(r.runs[2].x, 30);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiSpriteTag, ::testing::ValuesIn(kSpriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiSpriteTags, WideSpritesKeepTheirAspect) {
    auto wide = SpriteAtlas::Create(128, 64, {{"Bar", Rect(0, 0, 96, 32)}});
    auto r = LayoutText("<sprite name=\"Bar\">", Area(1000, 100, 20), kFixed, wide.get());
    ASSERT_EQ(r.runs.size(), 1u);
    // The height is the font size, 20, and the width follows the 96:32 shape: 20 * 3 = 60.
    EXPECT_FLOAT_EQ(r.runs[0].width, 60);
    EXPECT_FLOAT_EQ(r.runs[0].height, 20);
}

// ---- The label component ----

using UiLabel = UiFixture;

TEST_F(UiLabel, PreferredSizeAndRenderedSize) {
    Canvas* canvas = MakeCanvas();
    auto* text = Box("Label", canvas, 0, 0, 30, 100)->gameObject()->AddComponent<Text>();
    text->set_fontSize(10);
    text->set_text("aaa bbb");
    // Seven characters of 5 px, regardless of the 30 px rectangle. The preferred height does use
    // that width: six characters fit, so there are two lines.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 35);   // on one line
    EXPECT_FLOAT_EQ(text->preferredHeight(), 24);  // wrapped at 30 px
    EXPECT_FLOAT_EQ(text->renderedFontSize(), 10);
    text->set_enableAutoSizing(true);
    text->set_fontSizeMin(2);
    text->set_fontSizeMax(40);
    text->set_enableWordWrapping(false);
    // Seven letters of size / 2 must fit in 30 pixels, so the size is 60 / 7, about 8.57. Wrapping
    // is off, or a larger size on two lines could fit.
    EXPECT_NEAR(text->renderedFontSize(), 30.0f / 7 * 2, 0.01f);
    // The preferred size is measured at the largest size.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 140);
}

TEST_F(UiLabel, LayoutFollowsTextAndRectangleChanges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box("Label", canvas, 0, 0, 100, 100);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->set_fontSize(10);
    text->set_text("aaaa bbbb");
    EXPECT_EQ(text->Layout().lineCount, 1);
    // Nine characters are 45 wide and fit in 100, but not in 20. Layout() is asked right after
    // each change, with no Frame(), so a stored result must not outlive a change of text,
    // rectangle or metrics.
    rt->set_sizeDelta({20, 100});
    EXPECT_EQ(text->Layout().lineCount, 2);
    text->set_text("a");
    EXPECT_EQ(text->Layout().lineCount, 1);
    // The world's font metrics are used, and a change of them lays it out again.
    ui->SetFontMetrics(std::make_unique<WideCyrillic>());
    EXPECT_FLOAT_EQ(text->Layout().width, 10);
    // Null brings back the fixed metrics, so "a" is 5 wide again instead of 10.
    ui->SetFontMetrics(nullptr);
    EXPECT_FLOAT_EQ(text->Layout().width, 5);
}
