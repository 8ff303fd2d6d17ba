#pragma once

#include <memory>

#include "platform/core/math.h"

namespace brawn {
class Mesh;
class Sprite;
} // namespace brawn

namespace brawn::content {

// A hanging bag around its centre, `height` tall: a rounded column whose blend shape 0, "Dent",
// presses in the side that faces -x (the fighter) around the centre's height, by a quarter of
// the radius at full weight.
std::shared_ptr<Mesh> bagMesh(float radius, float height);

// The pictures of the unlocked screen, one per kind of target.
std::shared_ptr<Sprite> bagPicture(Color leather);
std::shared_ptr<Sprite> padTowerPicture(Color pad);
std::shared_ptr<Sprite> brickWallPicture(Color brick);

} // namespace brawn::content
