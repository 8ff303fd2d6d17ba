#pragma once

#include "app/runner/options.h"

namespace brawn::app {

// Runs the real game with no window on the virtual clock at 60 frames per second, as fast as
// the machine allows. Returns the process exit status.
int runHeadless(const Options& options);

} // namespace brawn::app
