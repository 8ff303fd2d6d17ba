#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/kit/shapes.h"
#include "platform/core/math.h"

namespace brawn {
class Material;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

class MeshBuilder;

// Paints a texture from a colour per position, 0 to 1 from the bottom left.
using Paint = std::function<Color(Vec2)>;

// A painted square: a unit quad sized by `size` (x and z) and turned by `degrees`, its picture
// repeated `repeat` times across. Turned by (-90, 0, 0) it stands upright facing -z.
SceneObject& picture(Scene& scene, const std::string& name, SceneObject& parent, Vec3 at, Vec3 size,
                     Vec3 degrees, int pixels, const Paint& paint, Vec2 repeat = Vec2(1));
// An upright picture facing -z, `size` wide and high.
SceneObject& poster(Scene& scene, const std::string& name, SceneObject& parent, Vec3 at, Vec2 size,
                    int pixels, const Paint& paint, Vec2 repeat = Vec2(1));
// A shape drawn without light: lamps, windows, neon.
SceneObject& glowingShape(Scene& scene, const std::string& name, SceneObject& parent, Shape shape,
                          Vec3 at, Vec3 size, Color color);
// The parts gathered in `mesh`, drawn as one object.
SceneObject& merged(Scene& scene, const std::string& name, SceneObject& parent,
                    const MeshBuilder& mesh, std::shared_ptr<Material> material);
// A see-through cone of light from `from` widening to `radius` at `to`.
void lightBeam(Scene& scene, SceneObject& parent, const std::string& name, Vec3 from, Vec3 to,
               float radius, Color color);

// Patterns to paint with, for one repeat of the picture.
Color planks(Vec2 p, Color wood, int rows);
Color bricks(Vec2 p, Color brick);
Color tiles(Vec2 p, Color a, Color b);

} // namespace brawn::content
