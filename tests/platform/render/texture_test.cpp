/*
 * Checks the pixel storage of textures and the rectangles that sprites cut from them. A texture
 * starts with a size but no pixels, and gets them from fill() or setPixels(). A sprite turns its
 * pixel rectangle into fractions of the texture size.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace brawn {
namespace {

TEST(TextureTest, PixelsRoundTripAndEachChangeRaisesTheVersion) {
    Texture ink("ink", 4, 2);
    EXPECT_FALSE(ink.hasPixels());
    // The position is inside the texture, but there is nothing to read before the first fill.
    EXPECT_THROW(ink.pixel(0, 0), std::out_of_range);

    ink.fill({0, 0, 0, 0});
    const auto filled = ink.version();
    ink.setPixel(3, 1, {1, 0.5f, 0, 1});
    EXPECT_GT(ink.version(), filled);
    const Color c = ink.pixel(3, 1);
    EXPECT_FLOAT_EQ(c.r, 1);
    // Channels are stored in 8 bits, so 0.5 comes back only to within one step of 1/255.
    EXPECT_NEAR(c.g, 0.5f, 1.0f / 255);
    EXPECT_FLOAT_EQ(c.a, 1);
    // Bottom row first: (3, 1) is the last pixel of the buffer.
    EXPECT_EQ(ink.pixels()[7 * 4], 255);
    EXPECT_EQ(ink.pixel(0, 0), (Color{0, 0, 0, 0}));
}

TEST(TextureTest, BadSizesAndPositionsAreRefused) {
    EXPECT_THROW(Texture("empty", 0, 4), std::invalid_argument);
    Texture t("t", 2, 2);
    // A 2 by 2 texture with 4 bytes a pixel needs exactly 16 bytes.
    EXPECT_THROW(t.setPixels(std::vector<std::uint8_t>(15)), std::invalid_argument);
    t.setPixels(std::vector<std::uint8_t>(16, 255));
    EXPECT_THROW(t.setPixel(2, 0, Color::white()), std::out_of_range);
    EXPECT_THROW(t.pixel(0, -1), std::out_of_range);
}

TEST(SpriteTest, RectangleGivesTextureCoordinates) {
    auto sheet = std::make_shared<Texture>("emoji", 256, 128);
    Sprite happy("happy", sheet, {128, 0, 64, 64});
    const Sprite::Rect uv = happy.uvRect();
    // On a 256 by 128 sheet, x is 128 / 256 = 0.5, the width 64 / 256 = 0.25 and the height 64 /
    // 128 = 0.5.
    EXPECT_EQ(uv, (Sprite::Rect{0.5f, 0, 0.25f, 0.5f}));
    EXPECT_EQ(Sprite("whole", sheet).rect(), (Sprite::Rect{0, 0, 256, 128}));
    // The right edge would be 200 + 64 = 264, past the width of 256.
    EXPECT_THROW(Sprite("past", sheet, {200, 0, 64, 64}), std::invalid_argument);
    EXPECT_THROW(Sprite("none", nullptr), std::invalid_argument);
}

} // namespace
} // namespace brawn
