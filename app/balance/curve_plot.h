#pragma once

#include <ostream>

#include "app/balance/study.h"

namespace brawn::app {

// The difficulty curve as an SVG picture: the coins each bot needs at each level, and the median
// time to the decision with them; one line per bot, solid at the highest frame rate studied and
// dashed at the lowest.
void writeCurvePlot(const StudyResults& study, std::ostream& out);

} // namespace brawn::app
