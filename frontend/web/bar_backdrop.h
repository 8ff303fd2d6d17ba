#pragma once

#include <array>
#include <vector>

#include "frontend/gl/gl_name.h"
#include "frontend/window/game_area.h"

namespace brawn::frontend {

// Fills the bars beside the game area with the picture's own edge, blurred and stretched
// outwards, so a screen of another shape than the game's (most phones are taller than 9:16)
// shows the scene and the screens' colours running on to its edges instead of black. The game
// and its touch areas stay where they are. It reads the painted frame, so it runs last.
class BarBackdrop {
public:
    // The edge is blurred down to about this many pixels along its length.
    static constexpr int blurredLength = 24;

    // Fills the bars around `area` in the window's drawing buffer (bound as the framebuffer).
    void paint(const GameArea& area, PixelSize drawable);

private:
    // One step of the blur: a line of pixels in a framebuffer of its own.
    struct Level {
        explicit Level(PixelSize size);
        PixelSize size;
        GlRenderbuffer color;
        GlFramebuffer framebuffer;
    };
    // Where a bar is and the edge line of the picture next to it, in GL's bottom-up window
    // coordinates (x0, y0, x1, y1).
    struct Bar {
        std::array<int, 4> bar;
        std::array<int, 4> edge;
    };

    void fill(std::vector<Level>& chain, const Bar& bar);

    // The edge next to the bar, then halvings of it, for each of the two bars.
    std::array<std::vector<Level>, 2> chains_;
};

} // namespace brawn::frontend
