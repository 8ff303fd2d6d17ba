#pragma once

#include <limits>

namespace brawn {

// Coin totals, prices and counters come from the store, which a damaged or edited file can fill
// with any 32-bit value: their arithmetic stops at the ends of the range instead of wrapping.
inline int addSaturated(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}

inline int subtractSaturated(int a, int b) {
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return difference;
}

} // namespace brawn
