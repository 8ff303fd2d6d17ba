#include <gtest/gtest.h>

#include "frontend/render/texture_cache.h"

namespace brawn::test {
namespace {

using frontend::PixelSize;
using frontend::TextureCache;

// A camera's picture is filmed at the size it is shown, in its own shape, never larger than
// the texture and in sixteenths of it.
TEST(TextureCacheTest, PicturesAreFilmedAtTheSizeTheyAreShown) {
    struct Case {
        PixelSize own;
        Vec2 shown;
        PixelSize filmed;
    };
    const Case cases[] = {
        {{400, 440}, {400, 440}, {400, 440}},
        {{400, 440}, {200, 220}, {200, 220}},
        // Larger than the texture: the texture's own size.
        {{400, 440}, {800, 880}, {400, 440}},
        // A little over a step takes the next one up, both sides alike.
        {{400, 440}, {201, 200}, {225, 248}},
        // Shown stretched: the larger share decides, so neither side is short of pixels.
        {{400, 440}, {100, 440}, {400, 440}},
        // Not shown at all, or tiny: a sixteenth.
        {{400, 440}, {0, 0}, {25, 28}},
        {{3, 3}, {1, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own.width << "x" << c.own.height << " shown at "
                                        << c.shown.x << "x" << c.shown.y);
        EXPECT_EQ(TextureCache::filmedSize(c.own, c.shown), c.filmed);
    }
}

} // namespace
} // namespace brawn::test
