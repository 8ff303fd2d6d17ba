/*
 * Sets LP_NUM_THREADS on Linux when the process's affinity mask, not the machine's total, holds
 * fewer than four cores; if the mask cannot be read, nothing changes.
 */
#include "frontend/sdl/software_renderer_threads.h"

#include <cstdlib>

#if defined(__linux__)
#include <sched.h>
#endif

namespace brawn::frontend {

namespace {

constexpr int fewCores = 4;
constexpr const char* drawingThreads = "4";

} // namespace

void spreadSoftwareRendering() {
#if defined(__linux__)
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0 && CPU_COUNT(&cores) < fewCores) {
        // The player's own value stays.
        setenv("LP_NUM_THREADS", drawingThreads, 0);
    }
#endif
}

} // namespace brawn::frontend
