#pragma once

#include <cstddef>
#include <vector>

#include "frontend/window/game_area.h"

namespace brawn {
class Graphic;
}

namespace brawn::frontend {

class TextureCache;

// How much the screens hide of what lies under them. Only images that span the whole screen
// count, plain or with a picture that has no see-through pixels; stacked ones hide together.
// The renderer draws what is mostly hidden with fewer pixels, and what is wholly hidden not at
// all.
struct SceneCover {
    // How much of the 3D scene is hidden, from 0 (it shows as it is) to 1.
    float scene = 0;
    // How many graphics at the start of the draw order lie under (or are) a spanning image
    // that alone hides at least the share asked for; 0 when none does.
    std::size_t under = 0;

    static SceneCover of(const std::vector<Graphic*>& drawOrder, PixelSize screen,
                         TextureCache& textures, float mostlyHidden);
};

} // namespace brawn::frontend
