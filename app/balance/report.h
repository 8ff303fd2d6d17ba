#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/balance/study.h"

namespace brawn::app {

// What the tables say about the curve of the reference player, in plain lines: the checks a
// tuner looks at first.
std::vector<std::string> curveChecks(const StudyResults& study);

// The tables of a study as Markdown: per frame rate, the fights without upgrades, the coins
// needed, the upgrade paths of the reference player and the campaigns; then the checks.
void writeTables(const StudyResults& study, const std::string& command, std::ostream& out);
// Every fight behind the tables, one per line.
void writeFights(const StudyResults& study, std::ostream& out);

// The upgrades a bot needs at a level along the cheapest path searched, or none.
std::optional<Loadout> cheapestNeed(const FrameRateResults& r, int level, std::size_t style);
// Their coins.
std::optional<int> coinsNeeded(const FrameRateResults& r, int level, std::size_t style);

} // namespace brawn::app
