/*
 * Converts between a box's corners and its stored centre form.
 */
#include "platform/render/bounds.h"

namespace brawn {

bool Bounds::contains(Vec3 p) const {
    const Vec3 lo = min();
    const Vec3 hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

void Bounds::encapsulate(Vec3 p) {
    *this = fromMinMax(glm::min(min(), p), glm::max(max(), p));
}

// From 2 to 6 on an axis gives centre 4, extent 2.
Bounds Bounds::fromMinMax(Vec3 min, Vec3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

} // namespace brawn
