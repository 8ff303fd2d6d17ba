/*
 * Prints small amounts in full and divides larger ones by the largest unit that fits, cutting off
 * the remainder.
 */
#include "game/common/amount_text.h"

#include <array>
#include <limits>

namespace brawn {

namespace {
struct Unit {
    long long size;
    char letter;
};
constexpr std::array<Unit, 4> units{
    {{1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}};
} // namespace

std::string amountText(long long amount, int exactFigures) {
    if (amount < 0) {
        // The lowest long long has no positive counterpart, so 1 is added before negating to avoid
        // overflow.
        const long long magnitude =
            amount == std::numeric_limits<long long>::min() ? -(amount + 1) : -amount;
        return "-" + amountText(magnitude, exactFigures);
    }
    long long exactBelow = 1;
    // Five figures give a limit of 100,000: 99,999 stays exact and 100,000 becomes "100K".
    // Stopping at the largest unit keeps the product from overflowing.
    for (int i = 0; i < exactFigures && exactBelow < units.front().size; ++i) {
        exactBelow *= 10;
    }
    if (amount < exactBelow) {
        return std::to_string(amount);
    }
    for (const Unit& unit : units) {
        if (amount < unit.size) {
            continue;
        }
        // 1,990,000 gives whole 1 and tenth 9, so "1.9M"; 1,050,000 has tenth 0 and gives "1M".
        const long long whole = amount / unit.size;
        std::string text = std::to_string(whole);
        // One figure after the point while the whole part has only one, unless it is a zero.
        if (const long long tenth = amount % unit.size / (unit.size / 10);
            whole < 10 && tenth > 0) {
            text += "." + std::to_string(tenth);
        }
        return text + unit.letter;
    }
    return std::to_string(amount);
}

} // namespace brawn
