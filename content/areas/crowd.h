#pragma once

namespace brawn {
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The crowd behind the ring of fight level `levelIndex`: rows of simple figures that idle,
// cheer and boo at random, a fan who dances, and one who holds up a cut-out of the fighter
// with the fighter's muscles. Each level's crowd is a little different in size and colour.
void buildCrowd(Scene& scene, SceneObject& level, int levelIndex);

} // namespace brawn::content
