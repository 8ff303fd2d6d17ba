#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace brawn {
class Texture;
} // namespace brawn

namespace brawn::content {

// A texture painted from a colour per pixel centre, in units of 0 to 1 from the bottom left.
// Painted once per name and shared after, across scene loads: a name is one picture.
std::shared_ptr<Texture> paintTexture(const std::string& name, int width, int height,
                                      const std::function<Color(Vec2)>& at);

// A small repeatable grain, -1 to 1, the same for the same cell: wood, sand and stone.
float grain(int x, int y);

} // namespace brawn::content
