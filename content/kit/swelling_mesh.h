#pragma once

#include <memory>
#include <string>

#include "content/kit/shapes.h"
#include "platform/core/math.h"

namespace brawn {
class Mesh;
} // namespace brawn

namespace brawn::content {

// A unit shape scaled by `rest`, with one blend shape, "Swell", that at full weight scales it
// by `swollen` instead: muscles that bulge, or (from a rest of zero) a glow that grows out of
// nothing. Each call makes a new mesh.
std::shared_ptr<Mesh> swellingMesh(const std::string& name, Shape shape, Vec3 rest, Vec3 swollen);

} // namespace brawn::content
