#pragma once

namespace brawn::app {

// `brawn balance`: plays bot players over levels, seeds and upgrade paths on the real game and
// writes the table and the plot of the difficulty curve. Takes the arguments after "balance";
// returns the exit status.
int runBalance(int argc, const char* const* argv);

} // namespace brawn::app
