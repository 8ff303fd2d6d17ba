/*
 * Checks that tap styles turn into short codes and back: a letter for the kind, then the rate.
 */
#include <gtest/gtest.h>

#include "app/balance/tap_style.h"

namespace brawn::app {
namespace {

TEST(TapStyleTest, EveryStyleComesBackFromItsCode) {
    const std::vector<TapStyle> styles = allTapStyles();
    ASSERT_EQ(styles.size(), 8u);
    for (const TapStyle& style : styles) {
        EXPECT_EQ(TapStyle::fromCode(style.code()), style) << style.name();
    }
    EXPECT_EQ(referenceStyle.name(), "bursts 8/s");
    EXPECT_EQ((TapStyle{TapStyle::Kind::Continuous, 12}).code(), "c12");
}

TEST(TapStyleTest, RefusesWhatIsNoStyle) {
    // In turn: nothing, no rate, an unknown letter, rates of 0 and 31, trailing text, a minus
    // sign, a space.
    for (const char* code : {"", "b", "x8", "b0", "b31", "b8x", "c-3", "b 8"}) {
        EXPECT_FALSE(TapStyle::fromCode(code)) << '"' << code << '"';
    }
}

} // namespace
} // namespace brawn::app
