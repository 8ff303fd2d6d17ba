#pragma once

namespace brawn::frontend {

// Gives Mesa's software renderer (llvmpipe) four drawing threads on a machine where the game
// may run on fewer than four cores, unless LP_NUM_THREADS already says how many. By default it
// draws with one thread per core; on two cores a frame then waits whenever one of the two is
// held up (by the game's own thread or by another program), and finer shares keep both cores
// drawing: the 95th-percentile frame falls by 3-6 ms on two cores. Must run before the first
// GL context is made; other drivers ignore the setting.
void spreadSoftwareRendering();

} // namespace brawn::frontend
