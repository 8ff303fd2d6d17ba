#pragma once

#include <array>

#include "platform/core/math.h"

namespace brawn::frontend {

// What a camera sees: the six planes of a view-projection matrix (GL clip space), so that
// meshes wholly outside are not sent to the renderer at all.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes.
    bool mayHold(Vec3 centre, float radius) const;

private:
    std::array<Vec4, 6> planes_;
};

} // namespace brawn::frontend
