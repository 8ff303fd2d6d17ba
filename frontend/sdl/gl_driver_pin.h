#pragma once

namespace brawn::frontend {

// Keeps the GL drivers that are loaded now in the process until it ends. The window's teardown
// would unload them at exit, which saves nothing and leaves their own allocations without an
// owner in sight, so a leak checker reports the driver's memory as the game's.
void keepGlDriversLoaded();

} // namespace brawn::frontend
