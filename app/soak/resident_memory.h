#pragma once

namespace brawn::app {

// The memory the process holds in RAM right now (its resident set), in MiB; 0 where the system
// does not tell.
double residentMiB();

} // namespace brawn::app
