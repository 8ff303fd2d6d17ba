#pragma once

namespace brawn::frontend {

// Without a display to open a window on (no X or Wayland session), SDL's offscreen driver still
// gives an OpenGL context, so screenshots and benchmarks run on any machine. A driver the user
// chose with SDL_VIDEODRIVER wins. Call before the video subsystem starts.
void preferOffscreenWithoutDisplay();

} // namespace brawn::frontend
