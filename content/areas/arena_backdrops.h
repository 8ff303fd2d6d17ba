#pragma once

namespace brawn {
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

struct ArenaLook;

// How far the ring stands above the arena's floor: the floor, the girl and the crowd are this
// far below the canvas.
inline constexpr float ringRaise = 0.3f;

// The floor around the ring and what stands behind the crowd, in the style the look names.
void buildBackdrop(Scene& scene, SceneObject& level, const ArenaLook& look);

} // namespace brawn::content
