/*
 * Assembles the gym's scenery and light under the area object: six builders each place one part at
 * positions local to that area. Flat surfaces get their look from functions that turn a point in
 * 0..1 into a colour, while solid parts are gathered in a MeshBuilder and passed to merged with a
 * single material. The builders hand nothing to each other; they agree through the constants for
 * the room's edges, where +x runs right and +z towards the back wall.
 */
#include "content/areas/training_gym.h"

#include <cmath>
#include <string>

#include "content/areas/training_fighter.h"
#include "content/kit/area_look.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/props.h"
#include "content/kit/sections.h"
#include "content/kit/shapes.h"
#include "content/kit/texture_painter.h"
#include "platform/core/scene.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

namespace brawn::content {

namespace {

constexpr float floorSize = 44.0f;
// The back wall stands behind the targets; the tattoo corner begins left of the fighter.
constexpr float backZ = 4.0f;
constexpr float wallHeight = 7.0f;
constexpr float gymLeft = -4.6f;
constexpr float gymRight = 14.0f;
// The beam the bags hang from, above the row of targets.
constexpr float beamHeight = 3.3f;
// Right end of the beam; taking off beamLength puts the left end at -0.2, so the span covers both
// bags, which hang at x 0.58 and 0.68.
constexpr float beamEnd = 2.7f;
constexpr float beamLength = 2.9f;

constexpr Color cream{0.96f, 0.9f, 0.78f, 1};
constexpr Color matBlue{0.16f, 0.32f, 0.68f, 1};

void buildFloor(Scene& scene, SceneObject& area) {
    picture(
        scene, "GymFloor", area, {0, 0, 0}, {floorSize, 1, floorSize}, Vec3(0), 128,
        [](Vec2 p) { return planks(p, palette::oak, 8); }, Vec2(11));
    // Lifted by 0.01 so the mat and the floor don't share a plane and flicker.
    picture(scene, "GymMat", area, {trainingFighterX + 0.4f, 0.01f, 0}, {3.4f, 1, 2.8f}, Vec3(0),
            64, [](Vec2 p) {
                const Vec2 d = glm::abs(p - Vec2(0.5f));
                // The limits differ because the mat is not square: 0.05 of 3.4 and 0.06 of 2.8
                // both give a rim about 0.17 wide.
                const bool rim = d.x > 0.45f || d.y > 0.44f;
                return rim ? palette::gold
                           : shade(matBlue, 1 + 0.04f * grain(static_cast<int>(p.x * 40),
                                                              static_cast<int>(p.y * 40)));
            });
}

// Bands are tested from the bottom up and the first match wins, so the second test sees only
// heights from 0.17. On a wall 7 high the planks end at 1.19, the blue stripe runs from 2.52 to
// 3.08 and the red one on to 3.185.
Color gymWall(Vec2 p) {
    if (p.y < 0.17f) {
        return planks({p.x * 3, p.y * 2}, palette::walnut, 1);
    }
    if (p.y < 0.19f) {
        return palette::walnut;
    }
    if (p.y > 0.36f && p.y < 0.44f) {
        return palette::royal;
    }
    if (p.y >= 0.44f && p.y < 0.455f) {
        return palette::scarlet;
    }
    return shade(cream, 1 + 0.02f * grain(static_cast<int>(p.x * 64), static_cast<int>(p.y * 64)));
}

// The back wall with its windows and posters.
void buildWall(Scene& scene, SceneObject& area) {
    const float width = gymRight - gymLeft;
    poster(scene, "GymWall", area, {(gymLeft + gymRight) * 0.5f, wallHeight * 0.5f, backZ},
           {width, wallHeight}, 128, gymWall, {4, 1});
    MeshBuilder frames;
    for (int i = 0; i < 3; ++i) {
        // Window centres fall at x -1.2, 3.2 and 7.6. The glass sits 0.02 off the wall and the
        // bars 0.05, so the bars stand in front of it.
        const float x = -1.2f + 4.4f * static_cast<float>(i);
        glowingShape(scene, "GymWindow" + std::to_string(i + 1), area, Shape::Cube,
                     {x, 4.5f, backZ - 0.02f}, {2.2f, 1.7f, 0.02f}, Color{0.8f, 0.92f, 1.0f, 1});
        frames.shape(Shape::Cube, placed({x, 4.5f, backZ - 0.05f}, {0.08f, 1.7f, 0.05f}));
        frames.shape(Shape::Cube, placed({x, 4.5f, backZ - 0.05f}, {2.2f, 0.08f, 0.05f}));
        frames.shape(Shape::Cube, placed({x, 5.38f, backZ - 0.05f}, {2.4f, 0.12f, 0.08f}));
        frames.shape(Shape::Cube, placed({x, 3.62f, backZ - 0.05f}, {2.4f, 0.12f, 0.08f}));
    }
    merged(scene, "WindowFrames", area, frames, flatMaterial("WindowFrames", palette::snow));
    poster(scene, "GlovePoster", area, {-2.9f, 2.0f, backZ - 0.03f}, {1.1f, 1.5f}, 64, [](Vec2 p) {
        // Scaling by the poster's size turns d into scene units, so the 1.1 by 1.5 sheet doesn't
        // stretch the shape. The 0.8 then lets the glove reach 0.3 sideways but 0.375 up and down;
        // the box under it is the cuff.
        const Vec2 d = (p - Vec2(0.5f, 0.55f)) * Vec2(1.1f, 1.5f);
        if (std::abs(p.x - 0.5f) > 0.44f || std::abs(p.y - 0.5f) > 0.45f) {
            return palette::ink;
        }
        const bool glove = glm::length(d * Vec2(1, 0.8f)) < 0.3f ||
                           (std::abs(d.x) < 0.18f && d.y < -0.2f && d.y > -0.45f);
        return glove ? palette::scarlet : palette::gold;
    });
    poster(scene, "StarPoster", area, {7.6f, 2.1f, backZ - 0.03f}, {1.2f, 1.6f}, 64, [](Vec2 p) {
        const Vec2 d = p - Vec2(0.5f, 0.55f);
        const float angle = std::atan2(d.y, d.x);
        // Peaks where 5 * angle is 90 degrees plus whole turns: at 18, 90, 162, 234 and 306
        // degrees, so one point aims straight up. Squaring narrows the points, and the edge swings
        // between 0.16 and 0.30 from the centre.
        const float spikes = 0.5f + 0.5f * std::cos(5 * angle - 1.5708f);
        const bool star = glm::length(d) < 0.16f + 0.14f * spikes * spikes;
        if (std::abs(p.x - 0.5f) > 0.44f || std::abs(p.y - 0.5f) > 0.45f) {
            return palette::snow;
        }
        return star ? palette::gold : palette::royal;
    });
}

// The beam the hanging targets swing from, over the targets alone and held off the back wall,
// so it stays out of the fighter's close-ups.
void buildBeam(Scene& scene, SceneObject& area) {
    MeshBuilder steel;
    steel.shape(Shape::Cube,
                placed({beamEnd - beamLength * 0.5f, beamHeight, 0}, {beamLength, 0.14f, 0.2f}));
    steel.shape(Shape::Cube, placed({beamEnd, beamHeight, backZ * 0.5f}, {0.16f, 0.14f, backZ}));
    merged(scene, "TargetBeam", area, steel, flatMaterial("TargetBeam", palette::charcoal));
}

// A rack of dumbbells and a few kettlebells along the wall, right of the targets.
void buildWeights(Scene& scene, SceneObject& area) {
    MeshBuilder rack;
    rack.shape(Shape::Cube, placed({4.4f, 0.45f, 3.4f}, {2.6f, 0.08f, 0.6f}));
    rack.shape(Shape::Cube, placed({4.4f, 0.95f, 3.55f}, {2.6f, 0.08f, 0.5f}, {-15, 0, 0}));
    for (float x : {3.2f, 5.6f}) {
        rack.shape(Shape::Cube, placed({x, 0.5f, 3.5f}, {0.08f, 1.0f, 0.6f}));
    }
    merged(scene, "WeightRack", area, rack, flatMaterial("WeightRack", palette::steel));
    MeshBuilder bells;
    for (int i = 0; i < 5; ++i) {
        const float x = 3.5f + 0.45f * static_cast<float>(i);
        for (const float y : {0.58f, 1.1f}) {
            const float z = y < 1 ? 3.4f : 3.5f;
            // Each dumbbell is two discs 0.24 apart, turned 90 degrees about x so that their axis
            // runs along z.
            for (float end : {-0.12f, 0.12f}) {
                bells.shape(Shape::Cylinder,
                            placed({x, y, z + end}, {0.2f, 0.08f, 0.2f}, {90, 0, 0}));
            }
        }
    }
    for (float x : {6.4f, 6.9f}) {
        bells.shape(Shape::Sphere, placed({x, 0.2f, 3.2f}, Vec3(0.4f)));
    }
    merged(scene, "Dumbbells", area, bells, flatMaterial("Dumbbells", palette::charcoal));
}

// A doorway lit from beyond, where the fighter leaves for the arena.
void buildExit(Scene& scene, SceneObject& area) {
    SceneObject& door = scene.createObject("ArenaDoor", &area);
    door.transform().setLocalPosition({10.6f, 0, -1.0f});
    // The quarter turn lays the doorway's own x along the area's z, so the posts at -1.1 and 1.1
    // stand apart in depth and the opening faces along x.
    door.transform().setLocalEulerAngles({0, 90, 0});
    glowingShape(scene, "ArenaDoorLight", door, Shape::Cube, {0, 1.6f, 0}, {2.0f, 3.2f, 0.05f},
                 Color{1.0f, 0.9f, 0.6f, 1});
    MeshBuilder frame;
    for (float x : {-1.1f, 1.1f}) {
        frame.shape(Shape::Cube, placed({x, 1.7f, 0}, {0.2f, 3.4f, 0.3f}));
    }
    frame.shape(Shape::Cube, placed({0, 3.4f, 0}, {2.4f, 0.25f, 0.3f}));
    merged(scene, "ArenaDoorFrame", door, frame, flatMaterial("ArenaDoorFrame", palette::scarlet));
}

void buildLight(Scene& scene, SceneObject& area) {
    SceneObject& fill = scene.createObject("GymFill", &area);
    // Its heading of 140 lies 175 degrees from the sun's -35, so this weak bluish light reaches
    // sides the warm sun leaves dark.
    fill.transform().setLocalEulerAngles({30, 140, 0});
    Light& light = fill.addComponent<Light>();
    light.color = Color{0.55f, 0.65f, 0.9f, 1};
    light.intensity = 0.45f;
    AreaLook& look = area.addComponent<AreaLook>();
    look.settings = skyAndAmbient({0.85f, 0.72f, 0.55f, 1}, {0.6f, 0.54f, 0.5f, 1});
    look.sunColor = Color{1.0f, 0.93f, 0.82f, 1};
    look.sunIntensity = 0.95f;
    look.sunDegrees = {48, -35, 0};
}

} // namespace

void buildTrainingGym(Scene& scene, SceneObject& area) {
    // The order is free: no builder looks up what another has made.
    buildFloor(scene, area);
    buildWall(scene, area);
    buildBeam(scene, area);
    buildWeights(scene, area);
    buildExit(scene, area);
    buildLight(scene, area);
}

} // namespace brawn::content
