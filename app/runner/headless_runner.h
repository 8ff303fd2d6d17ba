#pragma once

#include "app/runner/options.h"

namespace brawn::app {

// Runs the real game with no window on the virtual clock, at the frame times the options ask
// for (60 frames a second by default), as fast as the machine allows, for at most --seconds of
// it, script included. Returns the process exit status: 1 for an engine error or a trace that
// could not be written, 2 for a script that cannot be used.
int runHeadless(const Options& options);

} // namespace brawn::app
