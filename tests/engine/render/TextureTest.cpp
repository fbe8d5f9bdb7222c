/*
 * Checks pixel access, image loading and refused input on small textures. EncodePng builds PNG
 * bytes in memory, so loading is tested without an image file, and Near compares colours with a
 * tolerance. Texture rows count from the bottom, while the encoder takes the top row first; the
 * loading test depends on that difference.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

using namespace Engine;

namespace {
std::vector<uint8_t> EncodePng(int w, int h, const std::vector<uint8_t>& rgbaTopRowFirst) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            // The encoder hands its output to this callback, which appends rather than assigns, so
            // output in several pieces would still come out whole.
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w, h, 4, rgbaTopRowFirst.data(), w * 4);
    return out;
}
bool Near(const Color& a, const Color& b) {
    // Allows for rounding in 8-bit channels: 0.5 has no exact value there, and 128 / 255 is about
    // 0.502.
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}
}  // namespace

TEST(Texture2DPixels, WriteThenReadBack) {
    Texture2D t(4, 3);
    EXPECT_TRUE(Near(t.GetPixel(0, 0), Color::white));
    t.SetPixel(1, 2, Color::red);
    t.SetPixel(3, 0, Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(Near(t.GetPixel(1, 2), Color::red));
    EXPECT_TRUE(Near(t.GetPixel(3, 0), Color(0, 0, 1, 0.5f)));

    auto all = t.GetPixels();
    ASSERT_EQ(all.size(), 12u);
    // Pixel (1, 2) is at y * width + x = 2 * 4 + 1 = 9.
    EXPECT_TRUE(Near(all[2 * 4 + 1], Color::red)) << "rows from the bottom";

    uint64_t before = t.revision();
    t.Apply();
    EXPECT_GT(t.revision(), before);
}

TEST(Texture2DPixels, OutsideCoordinatesWrapOrClamp) {
    Texture2D t(2, 2);
    t.SetPixel(0, 0, Color::red);
    t.SetPixel(1, 1, Color::green);
    // With a width of 2, coordinate 2 wraps to 0 and -1 wraps to 1.
    EXPECT_TRUE(Near(t.GetPixel(2, 2), Color::red)) << "repeat";
    EXPECT_TRUE(Near(t.GetPixel(-1, -1), Color::green));
    t.set_wrapMode(TextureWrapMode::Clamp);
    // Clamping takes (5, 7) to the last pixel (1, 1) and (-3, -3) to (0, 0).
    EXPECT_TRUE(Near(t.GetPixel(5, 7), Color::green));
    EXPECT_TRUE(Near(t.GetPixel(-3, -3), Color::red));
    Texture2D empty;
    EXPECT_EQ(empty.GetPixel(0, 0), Color::clear);
    empty.SetPixel(0, 0, Color::red);  // nothing to write, no crash
}

TEST(Texture2DPixels, SetPixelsNeedsOneColourPerPixel) {
    Texture2D t(2, 2);
    Debug::Clear();
    EXPECT_FALSE(t.SetPixels(std::vector<Color>(3, Color::red)));
    EXPECT_EQ(Debug::ErrorCount(), 1);
    // The short list is refused as a whole, so even the first pixel keeps its white.
    EXPECT_TRUE(Near(t.GetPixel(0, 0), Color::white));
    EXPECT_TRUE(t.SetPixels(std::vector<Color>(4, Color::blue)));
    EXPECT_TRUE(Near(t.GetPixel(1, 1), Color::blue));
}

TEST(Texture2DPixels, LoadsPngWithTheTopRowAtTheTop) {
    // 2x2: top row red, green; bottom row blue, white.
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    Texture2D t;
    ASSERT_TRUE(t.LoadImage(EncodePng(2, 2, rgba)));
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.height(), 2);
    EXPECT_TRUE(Near(t.GetPixel(0, 1), Color::red));
    EXPECT_TRUE(Near(t.GetPixel(1, 1), Color::green));
    EXPECT_TRUE(Near(t.GetPixel(0, 0), Color::blue));
}

TEST(Texture2DPixels, BadImageBytesLeaveTheTextureAlone) {
    Texture2D t(1, 1);
    std::string error;
    EXPECT_FALSE(t.LoadImage({1, 2, 3, 4}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(Texture2D::LoadFromFile("/nonexistent/file.png", &error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}
