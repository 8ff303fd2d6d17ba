#pragma once

namespace brawn::frontend {

// A window can be shown: there is an X or Wayland session, or the user chose a video driver
// with SDL_VIDEODRIVER.
bool displayAvailable();

// Picks SDL's offscreen driver, which still gives an OpenGL context without any display, so
// screenshots, tests and benchmarks run on any machine. Call before the video part starts.
void useOffscreenDriver();

} // namespace brawn::frontend
