/*
 * The game keeps a 9:16 picture inside a drawable of whatever shape, and these tests pin down
 * where that picture sits and how points map into it. The fit cases are a table run through one
 * parameterised test, and the conversions use a fixed area.
 */
#include <gtest/gtest.h>

#include "frontend/window/game_area.h"

namespace brawn::frontend {
namespace {

struct FitCase {
    PixelSize drawable;
    GameArea area;
};

class GameAreaFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(GameAreaFitTest, KeepsThePhoneAspectCentredWithBars) {
    EXPECT_EQ(GameArea::fit(GetParam().drawable), GetParam().area);
}

// At 1000x960 the height is the limit: 960 * 9 / 16 = 540 wide, leaving (1000 - 540) / 2 = 230 on
// each side. A drawable with no width gives an empty area.
INSTANTIATE_TEST_SUITE_P(Windows, GameAreaFitTest,
                         ::testing::Values(FitCase{{540, 960}, {0, 0, 540, 960}},
                                           FitCase{{1080, 1920}, {0, 0, 1080, 1920}},
                                           // Too wide: bars left and right.
                                           FitCase{{1000, 960}, {230, 0, 540, 960}},
                                           // Too tall: bars above and below.
                                           FitCase{{540, 1200}, {0, 120, 540, 960}},
                                           FitCase{{0, 960}, {0, 0, 0, 0}}));

TEST(GameAreaTest, DrawablePointsBecomeGamePixelsFromTheBottomLeft) {
    const GameArea area{230, 0, 540, 960};
    EXPECT_EQ(area.toGame({230, 960}), Vec2(0, 0));
    EXPECT_EQ(area.toGame({770, 0}), Vec2(540, 960));
    // 500 - 230 = 270 across, and 960 - 480 = 480 up from the bottom.
    EXPECT_EQ(area.toGame({500, 480}), Vec2(270, 480));
    // Counted from the bottom of the drawable: 1200 - 120 - 960 = 120.
    EXPECT_EQ((GameArea{0, 120, 540, 960}.glY(1200)), 120);
}

} // namespace
} // namespace brawn::frontend
