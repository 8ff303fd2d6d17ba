#pragma once

#include "platform/core/math.h"

namespace brawn {

// An axis-aligned box, as a centre and half sizes.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool contains(Vec3 p) const;
    // Grows the box to take in the point.
    void encapsulate(Vec3 p);
    static Bounds fromMinMax(Vec3 min, Vec3 max);
};

} // namespace brawn
