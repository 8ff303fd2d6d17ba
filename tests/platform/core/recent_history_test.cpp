/*
 * Checks that a RecentHistory made for 4 entries lets the list grow to 8 and, however many are
 * added, holds at least the newest 4.
 */
#include <gtest/gtest.h>

#include "platform/core/recent_history.h"

namespace brawn {
namespace {

TEST(RecentHistoryTest, KeepsEverythingOfAShortRunAndOnlyTheNewestOfALongOne) {
    RecentHistory<int> history(4);
    for (int i = 0; i < 8; ++i) {
        history.add(i);
    }
    EXPECT_EQ(history.entries(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    for (int i = 8; i < 1000; ++i) {
        history.add(i);
        ASSERT_LE(history.entries().size(), 8u);
        ASSERT_GE(history.entries().size(), 4u);
        ASSERT_EQ(history.entries().back(), i);
    }
    const auto& kept = history.entries();
    // Steps of exactly one show that trimming leaves no gaps and keeps the order.
    for (std::size_t i = 1; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i], kept[i - 1] + 1);
    }
}

} // namespace
} // namespace brawn
