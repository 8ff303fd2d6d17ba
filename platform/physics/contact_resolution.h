#pragma once

#include "platform/physics/shape_overlap.h"

namespace brawn {

class Rigidbody;

// Pushes the bodies of two touching solid colliders apart along the overlap normal (which
// pushes `first` out of `second`) and takes away the velocity that drives them together, with
// a little friction along the surface. A missing or non-simulated body stays where it is, as if
// it were infinitely heavy; heavier simulated bodies move less.
void resolveContact(Rigidbody* first, Rigidbody* second, const ShapeOverlap& overlap,
                    float friction);

} // namespace brawn
