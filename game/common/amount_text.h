#pragma once

#include <string>

namespace brawn {

// A count of coins, a price or an upgrade value as a label shows it: exact up to
// `exactFigures` figures, beyond that in at most four characters with a letter for the
// thousands ("12K", "1.5M", "123M", "2.1B"), so that any value the game can hold (its counts are
// 32-bit) fits its badge.
// Shortened values are cut, never rounded up, so a label never promises more than there is.
std::string amountText(long long amount, int exactFigures = 5);

} // namespace brawn
