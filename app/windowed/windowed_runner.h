#pragma once

#include "app/runner/options.h"

namespace brawn::app {

// Plays the real game in a window on the wall clock, with sound, rumble and the player's
// stored progress; or, with a screenshot asked for, runs it on the virtual clock, saves the
// picture and quits. A script plays first, on the virtual clock at the frame times asked for
// (60 a second by default); then the player, or the bot with --autoplay, plays on. Returns the
// exit status.
int runWindowed(const Options& options);

} // namespace brawn::app
