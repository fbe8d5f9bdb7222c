// The atlas's seven-segment digits light exactly their own segments, so a code shown with them
// reads back as the digits it was made of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/SpriteAtlas.h"

namespace Engine {
namespace {

struct Segment {
    char name;
    float u, v;  // its middle, in the shape's square [-1, 1]², v up
};
const Segment kSegments[] = {{'a', 0.0f, 0.83f},   {'b', 0.53f, 0.45f},  {'c', 0.53f, -0.45f}, {'d', 0.0f, -0.83f},
                             {'e', -0.53f, -0.45f}, {'f', -0.53f, 0.45f}, {'g', 0.0f, 0.0f}};

struct DigitCase {
    int digit;
    const char* lit;
};

class DigitShapes : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitShapes, LightOnlyTheirSegments) {
    constexpr int kW = 48, kH = 64;
    const DigitCase& c = GetParam();
    SpriteDefinition d;
    d.name = "D";
    d.rect = Rect(0, 0, kW, kH);
    d.shape = "digit" + std::to_string(c.digit);
    ASSERT_TRUE(SpriteAtlas::IsKnownShape(d.shape));
    auto atlas = SpriteAtlas::Create(kW, kH, {d});
    const std::vector<Color32> pixels = atlas->Rasterize();
    for (const Segment& s : kSegments) {
        // Maps the square [-1, 1] onto pixels, with row 0 at v = -1, the bottom. Segment a at (0,
        // 0.83) gives x = 24 and y = 1.83 * 0.5 * 64 = 58.56, cut to 58. The coordinates stay well
        // inside 48 x 64, so the index below can't leave the buffer.
        const int x = static_cast<int>((s.u + 1) * 0.5f * kW), y = static_cast<int>((s.v + 1) * 0.5f * kH);
        // Lit means nearly opaque: a sample on a soft edge with alpha 200 or less counts as dark.
        const bool lit = pixels[static_cast<size_t>(y * kW + x)].a > 200;
        // Comparing the two flags catches both mistakes, a segment that is missing and one that is
        // lit without being in the case's list.
        EXPECT_EQ(lit, std::string(c.lit).find(s.name) != std::string::npos) << "segment " << s.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Digits, DigitShapes,
                         ::testing::Values(DigitCase{0, "abcdef"}, DigitCase{1, "bc"}, DigitCase{2, "abdeg"},
                                           DigitCase{3, "abcdg"}, DigitCase{4, "bcfg"}, DigitCase{5, "acdfg"},
                                           DigitCase{6, "acdefg"}, DigitCase{7, "abc"}, DigitCase{8, "abcdefg"},
                                           DigitCase{9, "abcdfg"}),
                         [](const auto& info) { return "Digit" + std::to_string(info.param.digit); });

// Shape names are built as "digit" plus a number, so a number past 9 must not pass by its prefix
// alone.
TEST(DigitShapes, AnUnknownDigitIsNoShape) { EXPECT_FALSE(SpriteAtlas::IsKnownShape("digit10")); }

}  // namespace
}  // namespace Engine
