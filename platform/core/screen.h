#pragma once

namespace brawn {

// The size of the game's screen in pixels, set by the front-end (a window) or the headless
// runner. Screen positions have the origin at the bottom left.
struct Screen {
    int width = 1080;
    int height = 1920;
};

} // namespace brawn
