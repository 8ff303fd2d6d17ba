/*
 * Builds a fight ring as children of a level object, with colours, mark and lighting taken from
 * one ArenaLook. buildArena runs the steps in turn: canvas and apron, corner posts, ropes,
 * backdrop, then lights and camera. The steps share no state beyond the level, the look and the
 * size constants, which are in the level's own units with the ring centred on its origin and the
 * floor at y = 0. Parts that share a material are merged into one mesh, so the ring needs few
 * objects.
 */
#include "content/areas/arena.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/areas/arena_backdrops.h"
#include "content/kit/area_look.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/kit/texture_painter.h"
#include "platform/core/scene.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace brawn::content {

namespace {

// The ring: a canvas 4.6 across whose corners stand at ±2.25, ropes at three heights.
constexpr float canvasSize = 4.7f;
// Reaches 0.125 past the canvas on each side, (4.95 - 4.7) / 2, so a rim of apron shows around it.
constexpr float apronSize = 4.95f;
constexpr float apronDepth = 0.3f;
constexpr float corner = 2.25f;
constexpr float postHeight = 1.45f;
// Top to bottom, in step with look.ropes: Rope1 hangs at 1.2 and takes the first colour.
constexpr float ropeHeights[] = {1.2f, 0.85f, 0.5f};
constexpr float ropeThickness = 0.055f;
constexpr int canvasPixels = 128;

// The camera stands behind the player's right shoulder and looks across the pair, so both
// fighters, the girl at the ringside and the crowd share the tall screen.
constexpr Vec3 cameraLooksAtInLevel{0, 1.35f, 0.1f};

// Colours each point by its offset d from the centre. The largest of |d.x| and |d.y| gives square
// bands for the border, while the length r gives the round marks. The name varies with the
// backdrop alone.
std::shared_ptr<Texture> canvasTexture(const ArenaLook& look) {
    const std::string name = "RingCanvas" + std::to_string(static_cast<int>(look.backdrop));
    return paintTexture(name, canvasPixels, canvasPixels, [&look](Vec2 p) {
        const Vec2 d = p - Vec2(0.5f);
        const float edge = std::max(std::abs(d.x), std::abs(d.y));
        const float r = glm::length(d);
        // 64 grain cells across 128 pixels make each speck two pixels wide.
        const float noise = 0.03f * grain(static_cast<int>(p.x * 64), static_cast<int>(p.y * 64));
        Color c = look.canvas;
        // In ring units the border is 0.06 * 4.7, about 0.28 wide, with a darker line of about
        // 0.09 inside it.
        if (edge > 0.44f) {
            c = look.border;
        } else if (edge > 0.42f) {
            c = shade(look.canvas, 0.8f);
        }
        bool marked = false;
        switch (look.mark) {
        case CanvasMark::Ring:
            marked = (r > 0.16f && r < 0.2f) || r < 0.06f;
            break;
        case CanvasMark::Star: {
            const float angle = std::atan2(d.y, d.x);
            // Five points: the cosine peaks five times a turn, and the quarter-turn phase sets one
            // point along -y. The radius runs from 0.09 in the notches to 0.19 at the tips;
            // squaring narrows the points.
            const float spikes = 0.5f + 0.5f * std::cos(5 * angle + std::numbers::pi_v<float> / 2);
            marked = r < 0.09f + 0.1f * spikes * spikes;
            break;
        }
        case CanvasMark::Stripes:
            // Diagonal bands, since x + y is constant along each; 0.06 of every 0.25 is painted.
            marked = edge < 0.42f && std::fmod(p.x + p.y + 2.0f, 0.25f) < 0.06f;
            break;
        case CanvasMark::Emblem:
            marked = (r > 0.22f && r < 0.25f) || (std::abs(d.x) + std::abs(d.y) < 0.15f);
            break;
        }
        if (marked && edge <= 0.42f) {
            c = look.markColor;
        }
        // Grain goes on last, so border and mark are speckled like the canvas.
        return shade(c, 1 + noise);
    });
}

void buildCanvas(Scene& scene, SceneObject& level, const ArenaLook& look) {
    makeShape(scene, "RingApron", &level, Shape::Cube, {0, -apronDepth * 0.5f, 0},
              {apronSize, apronDepth, apronSize}, look.apron);
    // Raised 0.002 above the apron's top face at y = 0; level with it, the two surfaces would
    // flicker.
    SceneObject& canvas = makeShape(scene, "Ring", &level, Shape::Quad, {0, 0.002f, 0},
                                    {canvasSize, 1, canvasSize}, Color::white());
    canvas.getComponent<MeshRenderer>()->sharedMaterial()->setMainTexture(canvasTexture(look));
}

// Corner posts with their pads, the player's two corners in one colour, the far two in the
// other.
void buildPosts(Scene& scene, SceneObject& level, const ArenaLook& look) {
    // One mesh per material: all four posts together, the pads split by side.
    MeshBuilder posts;
    MeshBuilder nearPads;
    MeshBuilder farPads;
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -corner : corner;
        // i counts the corners as (-x, -z), (+x, -z), (-x, +z), (+x, +z), so the first two are the
        // near ones.
        const float z = i < 2 ? -corner : corner;
        posts.shape(Shape::Cylinder, placed({x, postHeight * 0.5f, z}, {0.12f, postHeight, 0.12f}));
        posts.shape(Shape::Pebble, placed({x, postHeight, z}, Vec3(0.16f)));
        (z < 0 ? nearPads : farPads)
            .shape(Shape::Cube, placed({x, 0.85f, z}, {0.22f, 0.9f, 0.22f}, {0, 45, 0}));
    }
    scene.createObject("RingPosts", &level)
        .addComponent<MeshRenderer>(posts.build("RingPosts"),
                                    flatMaterial("RingPosts", look.posts));
    scene.createObject("NearPads", &level)
        .addComponent<MeshRenderer>(nearPads.build("NearPads"),
                                    flatMaterial("NearPads", look.nearPad));
    scene.createObject("FarPads", &level)
        .addComponent<MeshRenderer>(farPads.build("FarPads"), flatMaterial("FarPads", look.farPad));
}

// Ropes on the two far sides; the two sides toward the camera stay open, so no rope crosses
// the fighters.
void buildRopes(Scene& scene, SceneObject& level, const ArenaLook& look) {
    for (std::size_t i = 0; i < 3; ++i) {
        const float y = ropeHeights[i];
        MeshBuilder rope;
        // A cylinder stands along y; turning it 90 degrees about z lays it along x, and about x
        // lays it along z. Its length of 4.5 spans from post to post.
        rope.shape(Shape::Cylinder,
                   placed({0, y, corner}, {ropeThickness, 2 * corner, ropeThickness}, {0, 0, 90}));
        rope.shape(Shape::Cylinder,
                   placed({-corner, y, 0}, {ropeThickness, 2 * corner, ropeThickness}, {90, 0, 0}));
        const std::string name = "Rope" + std::to_string(i + 1);
        const Color c = look.ropes[i];
        scene.createObject(name, &level)
            .addComponent<MeshRenderer>(rope.build(name), look.glowingRopes
                                                              ? glowMaterial(name, c)
                                                              : flatMaterial(name, c));
    }
}

void buildLights(Scene& scene, SceneObject& level, const ArenaLook& look) {
    SceneObject& rim = scene.createObject("RimLight", &level);
    // From high behind the opponent, toward the camera.
    rim.transform().setLocalEulerAngles({35, 200, 0});
    Light& light = rim.addComponent<Light>();
    light.color = look.rim;
    light.intensity = 1.0f;

    AreaLook& area = level.addComponent<AreaLook>();
    area.settings = skyAndAmbient(look.sky, look.ambient);
    area.sunColor = look.sun;
    area.sunIntensity = look.sunIntensity;
    area.sunDegrees = look.sunDegrees;
    area.placesCamera = true;
    // Both camera points are converted once, here, so the level must already stand in its final
    // place: moving it later would leave them behind.
    area.cameraAt = level.transform().transformPoint(arenaCameraInLevel);
    area.cameraLooksAt = level.transform().transformPoint(cameraLooksAtInLevel);
}

} // namespace

void buildArena(Scene& scene, SceneObject& level, const ArenaLook& look) {
    buildCanvas(scene, level, look);
    buildPosts(scene, level, look);
    buildRopes(scene, level, look);
    buildBackdrop(scene, level, look);
    buildLights(scene, level, look);
}

} // namespace brawn::content
