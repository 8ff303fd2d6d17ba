#pragma once

#include <optional>

#include "frontend/gl/gl_name.h"
#include "frontend/window/game_area.h"

namespace brawn::frontend {

// A picture smaller than the window for the 3D scene, with its own depth, stretched over the
// game area afterwards: drawing fewer pixels is what speeds up a software renderer.
class ScaledTarget {
public:
    // Makes it the target of drawing, at `size` (kept until the size changes), with the
    // viewport on all of it.
    void begin(PixelSize size);
    // Stretches the picture over `area` of the window (GL's bottom-up coordinates), smoothly,
    // and makes the window the target again.
    void end(int x, int y, PixelSize area);

private:
    struct Buffers {
        PixelSize size;
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    std::optional<Buffers> buffers_;
};

} // namespace brawn::frontend
