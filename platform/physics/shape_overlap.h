#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision_shape.h"

namespace brawn {

// How two shapes overlap: the way to push the first out of the second, how far, and where
// they touch.
struct ShapeOverlap {
    // Unit direction that moves the first shape out of the second.
    Vec3 normal{0, 1, 0};
    // Distance to move it along `normal`; negative when the shapes are apart by less than the
    // tolerance they were tested with.
    float depth = 0;
    // World positions where they touch; never empty.
    std::vector<Vec3> points;
};

// The overlap of `a` and `b`, or nothing when they are further apart than `tolerance`.
std::optional<ShapeOverlap> findOverlap(const CollisionShape& a, const CollisionShape& b,
                                        float tolerance);

// The point of the shape nearest to `point`; the point itself when it lies inside.
Vec3 closestPoint(const CollisionShape& shape, Vec3 point);

// Radius of a sphere about the shape's centre that holds all of it, for quick rejection.
float boundingRadius(const CollisionShape& shape);
Vec3 shapeCenter(const CollisionShape& shape);

} // namespace brawn
