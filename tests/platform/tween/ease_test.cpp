/*
 * Checks applyEase at the start, middle and end of the OutQuad and Linear curves, with one
 * parameterized test per point.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace brawn {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MapsElapsedFractionToProgress) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(applyEase(c.ease, c.t), c.expected);
}

// Out-quad follows 1 - (1 - t)^2, so half the time gives 1 - 0.25 = 0.75, while linear returns t
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    testing::Values(EaseCase{Ease::OutQuad, 0.0f, 0.0f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                    EaseCase{Ease::OutQuad, 1.0f, 1.0f}, EaseCase{Ease::Linear, 0.0f, 0.0f},
                    EaseCase{Ease::Linear, 0.5f, 0.5f}, EaseCase{Ease::Linear, 1.0f, 1.0f}));

} // namespace
} // namespace brawn
