#pragma once

#include <memory>
#include <span>

#include "platform/core/math.h"

namespace brawn {
class Mesh;
} // namespace brawn

namespace brawn::content {

// Where a patch of skin lies on a body: its middle and size across the body's front (x and
// y), on the front (+z) or the back.
struct PatchArea {
    Vec2 centre;
    Vec2 size;
    bool back = false;
};

// A patch that lies on `body` (deformed by its blend shape `weights`) just over the skin,
// built from the body's own faces that reach into `area`, for a picture to be drawn on:
// texture coordinates run 0 to 1 across the area as seen from its side, and clamp beyond.
// `placement` takes the body's points into the patch's space.
std::shared_ptr<Mesh> skinPatch(const Mesh& body, std::span<const float> weights,
                                const Mat4& placement, const PatchArea& area);

} // namespace brawn::content
