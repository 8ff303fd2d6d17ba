#pragma once

#include <array>

#include "platform/core/math.h"

namespace brawn {
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// What stands behind the crowd.
enum class Backdrop { Yard, Gym, Beach, Club, Stadium, Temple };
// What is painted in the middle of the canvas.
enum class CanvasMark { Ring, Star, Stripes, Emblem };

// How one fight level's arena looks: its ring, the place around it and its light.
struct ArenaLook {
    Backdrop backdrop;
    Color canvas;
    Color border;
    CanvasMark mark;
    Color markColor;
    Color apron;
    Color posts;
    // The corner pads: the player's corner, the opponent's.
    Color nearPad;
    Color farPad;
    // Top to bottom.
    std::array<Color, 3> ropes;
    // Neon ropes, drawn without light.
    bool glowingRopes;
    Color sky;
    Color ambient;
    Color sun;
    float sunIntensity;
    Vec3 sunDegrees;
    // A light from behind the fighters that draws their outline.
    Color rim;
};

const ArenaLook& arenaLook(int levelIndex);

// Where the main camera stands in a fight level, in the level's space.
inline constexpr Vec3 arenaCameraInLevel{6.62f, 5.26f, -6.29f};

// The arena around a fight level's origin: the ring whose canvas is the level's floor at
// y = 0, the place around it, its lights, and the look that puts its sky, ambient light and
// camera on the scene when the level opens.
void buildArena(Scene& scene, SceneObject& level, const ArenaLook& look);

} // namespace brawn::content
