/*
 * Builds the floor around the ring and the scenery behind the crowd, with one builder function for
 * each backdrop style. buildBackdrop picks the builder from the look. The builder first lays its
 * floor through floorOf, then adds flat pictures, painted by small functions of a point p that
 * runs from 0 to 1 both ways, and solid shapes, gathered in a MeshBuilder and turned into one
 * object by merged. Everything hangs under the level and uses its space, where larger z is farther
 * behind the ring. Heights written as floorY plus a number are measured from the floor, the others
 * from the canvas at y = 0.
 */
#include "content/areas/arena_backdrops.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/areas/arena.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/props.h"
#include "content/kit/sections.h"
#include "content/kit/shapes.h"
#include "content/kit/texture_painter.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"

namespace brawn::content {

namespace {

// The level's y = 0 is the canvas, so the floor lies at -0.3. Anything that should stand on the
// floor has to start from this value, not from zero.
constexpr float floorY = -ringRaise;
constexpr float floorSize = 40.0f;
// The stadium's stands slope up and away at this angle, so far along the slope.
constexpr float standsSlope = 38.0f;
constexpr float standsLength = 11.0f;
// Rise and depth are the two legs of the slope: 11 m at 38 degrees climbs about 6.77 m and reaches
// about 8.67 m back. The stands and the big screen are both placed from them, so a new angle or
// length moves them together.
const float standsRise = standsLength * std::sin(glm::radians(standsSlope));
const float standsDepth = standsLength * std::cos(glm::radians(standsSlope));
// The back wall stands behind the last row of the crowd.
constexpr float backZ = 5.6f;
constexpr float backWidth = 22.0f;

// Lays one flat square of 40 by 40 under the whole arena and repeats the painted picture `tiles`
// times both ways. With 10 tiles one repeat covers 4 m, so a paint function draws a single patch,
// and its left and right edges meet again at each repeat.
SceneObject& floorOf(Scene& scene, SceneObject& level, const std::string& name, int pixels,
                     float tiles, const Paint& paint) {
    return picture(scene, name, level, {0, floorY, 0}, {floorSize, 1, floorSize}, Vec3(0), pixels,
                   paint, Vec2(tiles));
}

// The component is used without a null check, so pass only objects that carry a MeshRenderer, such
// as the ones picture and poster are used for here.
MeshRenderer& renderer(SceneObject& o) {
    return *o.getComponent<MeshRenderer>();
}

// A string of bulbs swung between two poles.
void bulbString(Scene& scene, SceneObject& parent, Vec3 from, Vec3 to, float sag, int bulbs,
                Color bulb) {
    // The cable hangs in a parabola, lowest by `sag` in the middle.
    auto along = [&](int i) {
        // `bulbs` counts the gaps, not the lamps: 14 gives 14 cable pieces and 15 bulbs, one at
        // each end. It must be above zero, because it is the divisor here.
        const float t = static_cast<float>(i) / static_cast<float>(bulbs);
        // The factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5. With a sag of 0.9 between poles
        // at height 4.5, the middle of the cable therefore hangs at 3.6.
        return math::lerp(from, to, t) - Vec3(0, sag * 4 * t * (1 - t), 0);
    };
    // Cable and bulbs are gathered apart because they need different materials, one flat and one
    // glowing; each becomes a single object however many bulbs there are.
    MeshBuilder cable;
    MeshBuilder lights;
    for (int i = 0; i <= bulbs; ++i) {
        lights.shape(Shape::Pebble, placed(along(i) - Vec3(0, 0.08f, 0), Vec3(0.13f)));
        // The last bulb has no next point to run a cable to.
        if (i < bulbs) {
            cable.rod(along(i), along(i + 1), 0.0125f);
        }
    }
    merged(scene, "BulbCable", parent, cable, flatMaterial("BulbCable", palette::ink));
    merged(scene, "Bulbs", parent, lights, glowMaterial("Bulbs", bulb));
}

// Sunset behind a plank fence, bulbs strung over the yard.
void yard(Scene& scene, SceneObject& level) {
    floorOf(scene, level, "YardGrass", 64, 10, [](Vec2 p) {
        // Whole-number cells go into the grain, so each of the 32 by 32 cells in a patch gets one
        // even tint instead of a smooth blend.
        const float g = grain(static_cast<int>(p.x * 32), static_cast<int>(p.y * 32));
        return shade(Color{0.42f, 0.6f, 0.28f, 1}, 1 + 0.12f * g);
    });
    poster(scene, "Fence", level, {0, floorY + 1.3f, backZ}, {backWidth, 2.6f}, 128,
           [](Vec2 p) {
               const Color wood = palette::oak;
               // Twelve boards fit across the picture. The fraction tells where in its board a
               // point lies, and the first 6 percent is the dark gap. For p.x = 0.3 the product is
               // 3.6: board 3, at 0.6 of its width, so plain wood.
               const float board = std::fmod(p.x * 12, 1.0f);
               const int id = static_cast<int>(p.x * 12);
               const bool gap = board < 0.06f;
               const bool rail = std::abs(p.y - 0.25f) < 0.04f || std::abs(p.y - 0.8f) < 0.04f;
               if (gap) {
                   return shade(wood, 0.45f);
               }
               // The second grain argument is fixed, so the tint depends on the board alone and
               // stays the same over its full height.
               return shade(wood, (rail ? 0.8f : 1.0f) + 0.1f * grain(id, 7));
           },
           {6, 1});
    MeshBuilder poles;
    // The poles are 4.8 high from the floor at -0.3, which puts their tops at 4.5. The bulb string
    // below starts and ends at the same x, height and z, so these numbers have to change together.
    for (float x : {-6.5f, 4.5f}) {
        poles.shape(Shape::Cylinder, placed({x, floorY + 2.4f, 3.0f}, {0.14f, 4.8f, 0.14f}));
    }
    merged(scene, "LightPoles", level, poles, flatMaterial("LightPoles", palette::walnut));
    bulbString(scene, level, {-6.5f, 4.5f, 3.0f}, {4.5f, 4.5f, 3.0f}, 0.9f, 14,
               Color{1.0f, 0.85f, 0.45f, 1});
    MeshBuilder barrels;
    for (float x : {-4.6f, -3.9f}) {
        barrels.shape(Shape::Cylinder, placed({x, floorY + 0.5f, 4.6f}, {0.6f, 1.0f, 0.6f}));
    }
    merged(scene, "Barrels", level, barrels, flatMaterial("Barrels", Color{0.2f, 0.42f, 0.6f, 1}));
    // The neighbours' trees over the fence, in the evening light.
    MeshBuilder crowns;
    // Crowns stand 3.3 apart from x = -10 to 9.8, behind the fence. Different second arguments to
    // the grain keep the size of a crown from deciding how far back it stands.
    for (int i = 0; i < 7; ++i) {
        const float x = -10 + 3.3f * static_cast<float>(i);
        const float size = 2.6f + 0.6f * grain(i, 1);
        crowns.shape(Shape::Sphere,
                     placed({x, floorY + 2.6f + size * 0.3f, backZ + 1.6f + 0.5f * grain(i, 2)},
                            {size * 1.2f, size, size}));
    }
    merged(scene, "TreeTops", level, crowns,
           flatMaterial("TreeTops", Color{0.3f, 0.45f, 0.25f, 1}));
}

// A boxing gym: plank floor, a painted block wall with high windows and hanging lamps.
void gym(Scene& scene, SceneObject& level) {
    floorOf(scene, level, "GymPlanks", 128, 6, [](Vec2 p) { return planks(p, palette::oak, 8); });
    poster(scene, "ArenaGymWall", level, {0, floorY + 3.5f, backZ}, {backWidth, 7}, 128,
           [](Vec2 p) {
               const Color paint{0.78f, 0.8f, 0.84f, 1};
               const Color band{0.15f, 0.3f, 0.7f, 1};
               // The stripes are tested before the blocks, so no joints are drawn across them. On
               // a wall 7 high the blue band runs from 1.54 to 2.24 above the floor, with the thin
               // red line just under it.
               if (p.y < 0.32f && p.y > 0.22f) {
                   return band;
               }
               if (p.y <= 0.22f && p.y > 0.2f) {
                   return palette::scarlet;
               }
               const float row = p.y * 14;
               const int r = static_cast<int>(row);
               // Odd rows are shifted by half a block, which gives the staggered joints of a laid
               // wall. At p.y = 0.5 the row value is 7, an odd row, so its upright joints fall
               // half way along the blocks of row 6.
               const float col = std::fmod(p.x * 6 + (r % 2 == 0 ? 0.0f : 0.5f), 1.0f);
               const bool joint = row - static_cast<float>(r) < 0.08f || col < 0.03f;
               return joint ? shade(paint, 0.85f) : paint;
           },
           {3, 1});
    for (int i = 0; i < 4; ++i) {
        const float x = -7.5f + 4.2f * static_cast<float>(i);
        // The windows sit 0.05 in front of the wall, and the banner 0.08, because surfaces at the
        // same depth would flicker through each other.
        glowingShape(scene, "GymWindow" + std::to_string(i + 1), level, Shape::Cube,
                     {x, floorY + 5.2f, backZ - 0.05f}, {2.4f, 1.2f, 0.05f},
                     Color{0.75f, 0.9f, 1.0f, 1});
    }
    poster(scene, "GymBanner", level, {-2.2f, floorY + 3.3f, backZ - 0.08f}, {3.2f, 1.1f}, 128,
           [](Vec2 p) {
               // The point is turned into metres from the banner's middle. Measured in picture
               // units, the emblem would be stretched into an ellipse, as the banner is 3.2 wide
               // and 1.1 high.
               const Vec2 d = (p - Vec2(0.5f)) * Vec2(3.2f, 1.1f);
               if (glm::length(d) < 0.42f) {
                   return glm::length(d) < 0.3f ? palette::gold : palette::snow;
               }
               return std::abs(p.y - 0.5f) > 0.4f ? palette::gold : palette::scarlet;
           });
    MeshBuilder cords;
    for (float x : {-1.6f, 1.6f}) {
        // A cord 2 long centred at 6.5 ends at 5.5, the height where the lamp is hung.
        cords.shape(Shape::Cylinder, placed({x, 6.5f, 0.6f}, {0.03f, 2.0f, 0.03f}));
    }
    merged(scene, "LampCords", level, cords, flatMaterial("LampCords", palette::ink));
    for (float x : {-1.6f, 1.6f}) {
        MeshBuilder shade;
        // Each row of the profile is a height followed by the radius in both directions. The last
        // row returns to radius 0, which closes the underside. This builder hides the colour
        // function of the same name inside the loop.
        shade.sweep(4, 12,
                    lathe({{0.0f, 0.05f, 0.05f},
                           {-0.1f, 0.2f, 0.2f},
                           {-0.3f, 0.45f, 0.45f},
                           {-0.32f, 0.0f, 0.0f}}));
        SceneObject& lamp = merged(scene, "GymLamp", level, shade,
                                   flatMaterial("GymLamp", Color{0.2f, 0.45f, 0.3f, 1}));
        lamp.transform().setLocalPosition({x, 5.5f, 0.6f});
        // The bulb is a child of the lamp, so its position counts from the lamp's top. It is
        // centred just above the closed underside at -0.32, and its lower part shows through.
        glowingShape(scene, "GymBulb", lamp, Shape::Sphere, {0, -0.3f, 0}, {0.5f, 0.12f, 0.5f},
                     Color{1, 0.95f, 0.8f, 1});
    }
}

// Stacks six trunk pieces, each starting where the last one ended, then sets the leaves around the
// final point. The sign of `lean` picks the side and its size the amount: with 1 the crown ends up
// 1.08 to the side at a height of 4.5.
void palm(Scene& scene, SceneObject& parent, Vec3 at, float lean) {
    SceneObject& tree = scene.createObject("Palm", &parent);
    tree.transform().setLocalPosition(at);
    MeshBuilder trunk;
    Vec3 p{0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 5;
        // The sideways step doubles from the lowest piece to the highest, so the trunk curves
        // instead of standing as a straight slanted pole.
        const Vec3 next = p + Vec3(lean * 0.12f * (1 + t), 0.75f, 0);
        const Vec3 d = next - p;
        // Each piece is 0.08 longer than its step, so neighbours overlap and no cracks open at the
        // bends. The angle is negated because a positive turn about z would tip the piece toward
        // negative x.
        trunk.shape(Shape::Cylinder,
                    placed((p + next) * 0.5f,
                           {0.28f - 0.1f * t, glm::length(d) + 0.08f, 0.28f - 0.1f * t},
                           {0, 0, -glm::degrees(std::atan2(d.x, d.y))}));
        p = next;
    }
    merged(scene, "PalmTrunk", tree, trunk,
           flatMaterial("PalmTrunk", Color{0.6f, 0.45f, 0.28f, 1}));
    MeshBuilder leaves;
    for (int i = 0; i < 7; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / 7;
        // The same yaw gives the direction to move out and the turn of the leaf, so the long side
        // points away from the trunk. The tilt of 20 degrees lets the outer end droop.
        const Vec3 dir = math::fromEuler({0, yaw, 0}) * math::forward;
        leaves.shape(Shape::Pebble, placed(p + dir * 0.75f - Vec3(0, 0.15f, 0),
                                           {0.35f, 0.08f, 1.6f}, {20, yaw, 0}));
    }
    merged(scene, "PalmLeaves", tree, leaves,
           flatMaterial("PalmLeaves", Color{0.2f, 0.62f, 0.3f, 1}));
}

// A sunny beach: sand, the sea to the horizon, palms and the sun low over the water.
void beach(Scene& scene, SceneObject& level) {
    floorOf(scene, level, "BeachSand", 64, 10, [](Vec2 p) {
        const float g = grain(static_cast<int>(p.x * 48), static_cast<int>(p.y * 48));
        return shade(Color{0.74f, 0.6f, 0.4f, 1}, 1 + 0.06f * g);
    });
    // The water starts at z = 9.6 and lies over the sand, which reaches z = 20. It is raised by
    // 0.02, and the surf by 0.03, so that the three flat layers do not flicker where they overlap.
    SceneObject& sea = picture(
        scene, "Sea", level, {0, floorY + 0.02f, backZ + 30}, {90, 1, 52}, Vec3(0), 64, [](Vec2 p) {
            const float wave = std::sin(p.y * 120 + 6 * std::sin(p.x * 20));
            const Color deep{0.1f, 0.45f, 0.75f, 1};
            const Color shallow{0.25f, 0.75f, 0.85f, 1};
            // The blend reaches the full deep colour half way across the picture, so the change
            // from shallow water happens in the near half.
            return shade(math::lerp(shallow, deep, p.y * 2), 1 + 0.06f * wave);
        });
    // Unlit water keeps its painted colours whatever light the look sets. The change is made on
    // the shared material, so it shows on everything drawn with that material.
    renderer(sea).sharedMaterial()->setShader("Unlit");
    // The strip of foam covers z = 9.2 to 9.8 and so hides the straight edge of the water at 9.6.
    picture(scene, "Surf", level, {0, floorY + 0.03f, backZ + 3.9f}, {90, 1, 0.6f}, Vec3(0), 16,
            [](Vec2) { return palette::snow; });
    glowingShape(scene, "SeaSun", level, Shape::Sphere, {-9, 4.5f, 40}, Vec3(7),
                 Color{1.0f, 0.95f, 0.7f, 1});
    palm(scene, level, {-5.2f, floorY, 4.9f}, -1);
    palm(scene, level, {4.6f, floorY, 5.4f}, 1);
    palm(scene, level, {-8.0f, floorY, 6.5f}, 0.6f);
    SceneObject& parasol = scene.createObject("Parasol", &level);
    parasol.transform().setLocalPosition({-3.6f, floorY, 5.2f});
    MeshBuilder canopy;
    canopy.sweep(4, 10,
                 lathe({{2.4f, 0, 0}, {2.3f, 0.6f, 0.6f}, {2.1f, 1.1f, 1.1f}, {2.05f, 0, 0}}));
    merged(scene, "ParasolCanopy", parasol, canopy, flatMaterial("ParasolCanopy", palette::rose));
    MeshBuilder pole;
    pole.shape(Shape::Cylinder, placed({0, 1.2f, 0}, {0.06f, 2.4f, 0.06f}));
    merged(scene, "ParasolPole", parasol, pole, flatMaterial("ParasolPole", palette::snow));
}

// A night club: dark tiles, a black wall ruled with neon, a mirror ball and coloured beams.
void club(Scene& scene, SceneObject& level) {
    floorOf(scene, level, "ClubTiles", 64, 14, [](Vec2 p) {
        return tiles(p, Color{0.16f, 0.1f, 0.22f, 1}, Color{0.07f, 0.05f, 0.1f, 1});
    });
    makeShape(scene, "ClubWall", &level, Shape::Cube, {0, floorY + 4, backZ + 0.3f},
              {backWidth, 8, 0.4f}, Color{0.06f, 0.05f, 0.09f, 1});
    const Color neon[] = {{1.0f, 0.2f, 0.75f, 1}, {0.2f, 0.9f, 1.0f, 1}};
    for (int i = 0; i < 3; ++i) {
        // The wall's front face is at backZ + 0.1, so the tubes hang just in front of it. The
        // colours take turns by the remainder of two: pink, cyan, pink.
        glowingShape(scene, "Neon" + std::to_string(i + 1), level, Shape::Cube,
                     {0, floorY + 2.2f + 1.1f * static_cast<float>(i), backZ + 0.05f},
                     {backWidth, 0.08f, 0.05f}, neon[i % 2]);
    }
    // The cylinder is a thin disc lying flat; the quarter turn about x stands it up so that its
    // round face looks toward the ring.
    glowingShape(scene, "NeonSign", level, Shape::Cylinder, {-2.5f, floorY + 5.8f, backZ + 0.05f},
                 {2.2f, 0.05f, 2.2f}, neon[0])
        .transform()
        .setLocalEulerAngles({90, 0, 0});
    MeshBuilder ball;
    ball.sweep(7, 12,
               lathe({{0.5f, 0, 0},
                      {0.35f, 0.35f, 0.35f},
                      {0, 0.5f, 0.5f},
                      {-0.35f, 0.35f, 0.35f},
                      {-0.5f, 0, 0}}));
    SceneObject& mirror = merged(scene, "MirrorBall", level, ball,
                                 flatMaterial("MirrorBall", Color{0.85f, 0.88f, 0.95f, 1}));
    mirror.transform().setLocalPosition({0, 5.6f, 1.0f});
    mirror.transform().setLocalScale(Vec3(1.1f));
    lightBeam(scene, level, "BeamPink", {-4, 7, 2}, {-0.6f, 0, 0.2f}, 0.9f,
              Color{1.0f, 0.3f, 0.8f, 0.16f});
    lightBeam(scene, level, "BeamCyan", {4, 7, 2.5f}, {0.6f, 0, -0.2f}, 0.9f,
              Color{0.3f, 0.9f, 1.0f, 0.16f});
}

// A stadium at night: tiered stands full of people, a giant screen and spotlights.
void stadium(Scene& scene, SceneObject& level) {
    floorOf(scene, level, "StadiumFloor", 32, 10, [](Vec2 p) {
        return tiles(p, Color{0.2f, 0.22f, 0.3f, 1}, Color{0.17f, 0.19f, 0.26f, 1});
    });
    // The stands: one slope rising away behind the crowd, painted with rows of people.
    const Color seats[] = {palette::scarlet, palette::snow,    palette::royal,
                           palette::gold,    palette::emerald, palette::tangerine};
    // The picture turns about its middle, so it is placed at half the rise and half the depth.
    // That brings its lower edge down to the floor at backZ and its upper edge to the full rise.
    picture(scene, "Stands", level, {0, floorY + standsRise * 0.5f, backZ + standsDepth * 0.5f},
            {backWidth + 8, 1, standsLength}, {-standsSlope, 0, 0}, 128,
            [&seats](Vec2 p) {
                // A picture holds 16 by 4 people. The whole part of the product names the person,
                // the fraction a place in the cell: p = (0.53, 0.68) gives person (8, 2) at (0.48,
                // 0.72), which is inside the head.
                const int cx = static_cast<int>(p.x * 16);
                const int cy = static_cast<int>(p.y * 4);
                const Vec2 cell{std::fmod(p.x * 16, 1.0f), std::fmod(p.y * 4, 1.0f)};
                const float head = glm::length((cell - Vec2(0.5f, 0.7f)) * Vec2(1, 1.3f));
                const bool body =
                    cell.y < 0.55f && cell.y > 0.1f && std::abs(cell.x - 0.5f) < 0.34f;
                // The grain can be negative, and a negative remainder turned into an unsigned
                // index would be huge, so the absolute value is taken first. The 6 has to match
                // the number of seat colours.
                const auto pick =
                    static_cast<std::size_t>(std::abs(static_cast<int>(grain(cx, cy) * 60)) % 6);
                // Far away and in the dark: muted, so the ring stays what the eye goes to.
                if (head < 0.2f) {
                    // The grain is read three cells along, so that skin tone and shirt colour are
                    // not tied to the same sample.
                    return shade(grain(cx + 3, cy) > 0 ? palette::peach : palette::bronze, 0.7f);
                }
                if (body) {
                    return shade(seats[pick], 0.55f);
                }
                return cell.y < 0.1f ? Color{0.22f, 0.22f, 0.3f, 1} : Color{0.1f, 0.1f, 0.15f, 1};
            },
            {6, 4});
    SceneObject& screen =
        poster(scene, "BigScreen", level, {-1.5f, floorY + standsRise + 1.6f, backZ + standsDepth},
               {5.5f, 2.6f}, 128, [](Vec2 p) {
                   const Vec2 d = (p - Vec2(0.5f)) * Vec2(5.5f, 2.6f);
                   // Working in metres makes the frame 0.15 wide on all four sides; equal limits
                   // in picture units would make the side bars thicker than the top and bottom
                   // ones.
                   const bool frame = std::abs(d.x) > 2.6f || std::abs(d.y) > 1.15f;
                   if (frame) {
                       return palette::charcoal;
                   }
                   // The glow is 1 in the middle and about 0.13 at the left and right frame, so
                   // the picture fades from warm light to blue.
                   const float glow = std::exp(-glm::dot(d, d) * 0.3f);
                   return math::lerp(Color{0.1f, 0.2f, 0.6f, 1}, Color{1.0f, 0.8f, 0.3f, 1}, glow);
               });
    renderer(screen).sharedMaterial()->setShader("Unlit");
    lightBeam(scene, level, "SpotLeft", {-6, 9, 4}, {-0.5f, 0, -0.3f}, 1.4f,
              Color{1.0f, 0.95f, 0.8f, 0.14f});
    lightBeam(scene, level, "SpotRight", {6, 9, 4}, {0.5f, 0, 0.3f}, 1.4f,
              Color{1.0f, 0.95f, 0.8f, 0.14f});
}

void brazier(Scene& scene, SceneObject& parent, Vec3 at) {
    SceneObject& stand = scene.createObject("Brazier", &parent);
    stand.transform().setLocalPosition(at);
    MeshBuilder bowl;
    bowl.sweep(5, 12,
               lathe({{1.6f, 0.45f, 0.45f},
                      {1.45f, 0.4f, 0.4f},
                      {1.25f, 0.15f, 0.15f},
                      {0.0f, 0.12f, 0.12f},
                      {-0.02f, 0.3f, 0.3f}}));
    merged(scene, "BrazierStand", stand, bowl, flatMaterial("BrazierStand", palette::charcoal));
    glowingShape(scene, "Flame", stand, Shape::Sphere, {0, 1.7f, 0}, {0.6f, 0.5f, 0.6f},
                 Color{1.0f, 0.55f, 0.1f, 1});
    SceneObject& fire = scene.createObject("Fire", &stand);
    fire.transform().setLocalPosition({0, 1.75f, 0});
    // The quarter turn points the effect's forward direction straight up, so the flames rise.
    fire.transform().setLocalEulerAngles({-90, 0, 0});
    ParticleEffect& flames = fire.addComponent<ParticleEffect>();
    flames.loop = true;
    flames.rate = 14;
    flames.startColor = Color{1.0f, 0.7f, 0.2f, 0.8f};
    flames.startSize = 0.3f;
    flames.startLifetime = 0.6f;
    flames.startSpeed = 1.4f;
    flames.spreadAngle = 15;
    flames.shapeRadius = 0.2f;
    // Fourteen particles a second living 0.6 seconds make about 8 at a time, well below this
    // limit. Raise it along with the rate or the lifetime.
    flames.maxParticles = 16;
    // The start colour is read here, so it must be set before this line.
    flames.material = glowMaterial("Flames", flames.startColor);
}

// The champion's hall: stone floor, pillars, red banners and fire.
void temple(Scene& scene, SceneObject& level) {
    floorOf(scene, level, "HallFloor", 64, 8, [](Vec2 p) {
        return tiles(p, Color{0.42f, 0.38f, 0.36f, 1}, Color{0.36f, 0.32f, 0.3f, 1});
    });
    poster(scene, "HallWall", level, {0, floorY + 4.5f, backZ + 0.6f}, {backWidth, 9}, 64,
           [](Vec2 p) {
               return bricks(p, Color{0.35f, 0.28f, 0.26f, 1});
           },
           {5, 2});
    MeshBuilder pillars;
    for (int i = 0; i < 5; ++i) {
        const float x = -8 + 4.0f * static_cast<float>(i);
        // Shaft, foot and head of all pillars share one mesh. The shaft is 8 high, and the two
        // blocks fill its lowest and highest 0.4.
        pillars.shape(Shape::Cylinder, placed({x, floorY + 4, backZ}, {0.9f, 8, 0.9f}));
        pillars.shape(Shape::Cube, placed({x, floorY + 0.2f, backZ}, {1.2f, 0.4f, 1.2f}));
        pillars.shape(Shape::Cube, placed({x, floorY + 7.8f, backZ}, {1.2f, 0.4f, 1.2f}));
    }
    merged(scene, "Pillars", level, pillars, flatMaterial("Pillars", Color{0.62f, 0.56f, 0.5f, 1}));
    for (int i = 0; i < 4; ++i) {
        // The banners hang at -6, -2, 2 and 6, half way between the pillars at -8 to 8, so both
        // rows of numbers have to keep the same spacing.
        const float x = -6 + 4.0f * static_cast<float>(i);
        poster(scene, "Banner" + std::to_string(i + 1), level, {x, floorY + 4.6f, backZ - 0.3f},
               {1.6f, 4.2f}, 64, [](Vec2 p) {
                   const Vec2 d = (p - Vec2(0.5f, 0.62f)) * Vec2(1.6f, 4.2f);
                   // The sum of both distances draws a diamond, 0.9 from tip to tip, a little
                   // above the banner's middle.
                   const bool emblem = std::abs(d.x) + std::abs(d.y) < 0.45f;
                   const bool hem = p.y < 0.06f || std::abs(p.x - 0.5f) > 0.44f;
                   return emblem || hem ? palette::gold : Color{0.6f, 0.06f, 0.08f, 1};
               });
    }
    brazier(scene, level, {-4.3f, floorY, 4.4f});
    brazier(scene, level, {4.3f, floorY, 4.4f});
}

} // namespace

// Reads only the backdrop from the look. There is no default case, so a new style builds nothing
// until it gets its own case here. A second call for the same level adds a second set of objects,
// since nothing checks for existing ones.
void buildBackdrop(Scene& scene, SceneObject& level, const ArenaLook& look) {
    switch (look.backdrop) {
    case Backdrop::Yard:
        yard(scene, level);
        break;
    case Backdrop::Gym:
        gym(scene, level);
        break;
    case Backdrop::Beach:
        beach(scene, level);
        break;
    case Backdrop::Club:
        club(scene, level);
        break;
    case Backdrop::Stadium:
        stadium(scene, level);
        break;
    case Backdrop::Temple:
        temple(scene, level);
        break;
    }
}

} // namespace brawn::content
