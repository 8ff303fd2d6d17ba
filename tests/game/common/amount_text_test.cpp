/*
 * Checks a table of amounts against their short text: plain digits while they fit the given number
 * of figures, otherwise a K, M, B or T suffix.
 */
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/amount_text.h"

namespace brawn {
namespace {

TEST(AmountTextTest, ExactUpToItsFiguresThenShortenedToFourCharactersNeverRoundedUp) {
    // Digits are cut, not rounded: 1,250,000 gives 1.2M and 999,999 gives 999K. A zero decimal is
    // dropped, so 1,099,999 gives 1M.
    const std::vector<std::tuple<long long, int, std::string>> cases{
        {0, 5, "0"},
        {120, 5, "120"},
        {99'999, 5, "99999"},
        {100'000, 5, "100K"},
        {999'999, 5, "999K"},
        {1'000'000, 5, "1M"},
        {1'099'999, 5, "1M"},
        {1'250'000, 5, "1.2M"},
        {12'345'678, 5, "12M"},
        {987'654'321, 5, "987M"},
        {std::numeric_limits<int>::max(), 5, "2.1B"},
        {9'999, 4, "9999"},
        {10'000, 4, "10K"},
        {98'760, 4, "98K"},
        {1'000'000'000, 4, "1B"},
        {1'500'000'000'000, 4, "1.5T"},
        {-1'500, 5, "-1500"},
        {-2'500'000, 5, "-2.5M"},
        {std::numeric_limits<int>::min(), 4, "-2.1B"},
    };
    for (const auto& [amount, figures, shown] : cases) {
        EXPECT_EQ(amountText(amount, figures), shown) << amount;
        // The extra character leaves room for a minus sign, as in -2.1B with four figures.
        EXPECT_LE(amountText(amount, figures).size(), static_cast<std::size_t>(figures) + 1)
            << amount;
    }
}

} // namespace
} // namespace brawn
