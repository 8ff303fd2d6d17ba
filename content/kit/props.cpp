/*
 * Makes the scene's dressing: textured quads, glowing shapes, merged meshes and light beams, along
 * with the patterns for wood, brick and tile. The pattern functions give the colour at a position
 * from 0 to 1, which is the form the picture helpers expect of their paint.
 */
#include "content/kit/props.h"

#include <cmath>

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/sections.h"
#include "content/kit/texture_painter.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace brawn::content {

SceneObject& picture(Scene& scene, const std::string& name, SceneObject& parent, Vec3 at, Vec3 size,
                     Vec3 degrees, int pixels, const Paint& paint, Vec2 repeat) {
    SceneObject& o = makeShape(scene, name, &parent, Shape::Quad, at, size, Color::white());
    o.transform().setLocalEulerAngles(degrees);
    o.getComponent<MeshRenderer>()->sharedMaterial()->setMainTexture(
        paintTexture(name, pixels, pixels, [&](Vec2 p) {
            // The repeats are painted into the one texture and share its pixels: 128 pixels with a
            // repeat of 4 leave 32 for each copy. At p.x 0.6 a repeat of 2 gives 1.2, which wraps
            // to 0.2.
            return paint({std::fmod(p.x * repeat.x, 1.0f), std::fmod(p.y * repeat.y, 1.0f)});
        }));
    return o;
}

SceneObject& poster(Scene& scene, const std::string& name, SceneObject& parent, Vec3 at, Vec2 size,
                    int pixels, const Paint& paint, Vec2 repeat) {
    // The turn about x stands the quad's z side upright, so the poster's height is passed as z.
    return picture(scene, name, parent, at, {size.x, 1, size.y}, {-90, 0, 0}, pixels, paint,
                   repeat);
}

SceneObject& glowingShape(Scene& scene, const std::string& name, SceneObject& parent, Shape shape,
                          Vec3 at, Vec3 size, Color color) {
    SceneObject& o = makeShape(scene, name, &parent, shape, at, size, color);
    o.getComponent<MeshRenderer>()->setSharedMaterial(glowMaterial(name, color));
    return o;
}

SceneObject& merged(Scene& scene, const std::string& name, SceneObject& parent,
                    const MeshBuilder& mesh, std::shared_ptr<Material> material) {
    SceneObject& o = scene.createObject(name, &parent);
    o.addComponent<MeshRenderer>(mesh.build(name), std::move(material));
    return o;
}

void lightBeam(Scene& scene, SceneObject& parent, const std::string& name, Vec3 from, Vec3 to,
               float radius, Color color) {
    const Vec3 along = to - from;
    const float length = glm::length(along);
    MeshBuilder cone;
    // The cone hangs from the origin down to -length, narrow at the top. No ring closes to a
    // point, so both ends stay open.
    cone.sweep(3, 12,
               lathe({{0, 0.05f, 0.05f},
                      {-length * 0.5f, radius * 0.5f, radius * 0.5f},
                      {-length, radius, radius}}));
    SceneObject& o = merged(scene, name, parent, cone, glowMaterial(name, color));
    o.transform().setLocalPosition(from);
    // The quarter turn lays the cone's -y onto +z, which the look rotation then aims at `to`.
    // Forward serves as the up hint because a beam falling straight down would be parallel to up.
    o.transform().setLocalRotation(math::lookRotation(along, math::forward) *
                                   math::fromEuler({-90, 0, 0}));
}

Color planks(Vec2 p, Color wood, int rows) {
    const float row = p.y * static_cast<float>(rows);
    const int r = static_cast<int>(row);
    // Shifts each row by 0.37 of the width so the end joints don't line up: row 0 has its joint at
    // x 0, row 1 at x 0.63.
    const float along = std::fmod(p.x + 0.37f * static_cast<float>(r), 1.0f);
    const bool seam = row - static_cast<float>(r) < 0.06f || along < 0.015f;
    const float tone = 1 + 0.08f * grain(r, 3) + 0.04f * grain(static_cast<int>(p.x * 90), r);
    return seam ? shade(wood, 0.6f) : shade(wood, tone);
}

Color bricks(Vec2 p, Color brick) {
    const float row = p.y * 8;
    const int r = static_cast<int>(row);
    const float col = std::fmod(p.x * 4 + (r % 2 == 0 ? 0.0f : 0.5f), 1.0f);
    // A brick is 0.25 wide and 0.125 high, so these shares give joints of nearly equal thickness,
    // 0.0125 and 0.015.
    const bool mortar = row - static_cast<float>(r) < 0.12f || col < 0.05f;
    // Uses the same half-brick shift as `col`, so the tone changes at the joints and not within a
    // brick.
    const int brickId = static_cast<int>(p.x * 4 + (r % 2 == 0 ? 0.0f : 0.5f));
    return mortar ? Color{0.78f, 0.72f, 0.64f, 1} : shade(brick, 1 + 0.1f * grain(brickId, r));
}

Color tiles(Vec2 p, Color a, Color b) {
    // Two tiles each way make an even count, so the checks carry on unbroken when the pattern
    // repeats. The point 0.6, 0.2 gives 1 + 0, odd, and takes `a`.
    const bool odd = (static_cast<int>(p.x * 2) + static_cast<int>(p.y * 2)) % 2 == 1;
    const float gx = std::fmod(p.x * 2, 1.0f);
    const float gy = std::fmod(p.y * 2, 1.0f);
    const bool grout = gx < 0.03f || gy < 0.03f;
    return grout ? shade(a, 0.6f) : (odd ? a : b);
}

} // namespace brawn::content
