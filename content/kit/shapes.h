#pragma once

#include <memory>
#include <numbers>
#include <string>

#include "platform/core/math.h"

namespace brawn {
class Material;
class Mesh;
class MeshRenderer;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// A full turn in radians.
inline constexpr float tau = 2.0f * std::numbers::pi_v<float>;

// Quad is a flat square facing +y, with texture coordinates running 0 to 1 along x and z.
// Pebble is a sphere of a few faces, for parts too small on screen to show more.
enum class Shape { Cube, Sphere, Cylinder, Quad, Pebble };

// The unit mesh of a shape (1 across, centred), made once and shared.
std::shared_ptr<Mesh> unitMesh(Shape shape);
// A plain coloured material.
std::shared_ptr<Material> flatMaterial(const std::string& name, Color color);

// A child object drawn as a shape, placed and sized in its parent's space.
SceneObject& makeShape(Scene& scene, const std::string& name, SceneObject* parent, Shape shape,
                       Vec3 position, Vec3 size, Color color);

} // namespace brawn::content
