/*
 * Checks that an image keeps its fill amount between 0 and 1, by setting a value and reading back
 * what was kept.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/ui/image.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

struct FillCase {
    float set;
    float kept;
    // Lets a failing case print as, for example, "1.2 -> 1".
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.set << " -> " << c.kept; }
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, ClampsToZeroToOne) {
    test::EngineHarness harness;
    Image* image = nullptr;
    harness.load([&](Scene& scene) { image = &scene.createObject("bar").addComponent<Image>(); });
    image->setFillAmount(GetParam().set);
    EXPECT_FLOAT_EQ(image->fillAmount(), GetParam().kept);
}

// Covers a value inside the range, one beyond each end, and both limits, which must pass through
// unchanged.
INSTANTIATE_TEST_SUITE_P(Amounts, ImageFill,
                         ::testing::Values(FillCase{0.25f, 0.25f}, FillCase{-0.5f, 0.0f},
                                           FillCase{1.2f, 1.0f}, FillCase{0.0f, 0.0f},
                                           FillCase{1.0f, 1.0f}));

} // namespace
} // namespace brawn
