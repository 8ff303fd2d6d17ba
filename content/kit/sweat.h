#pragma once

namespace brawn {
class ParticleEffect;
class Scene;
class SceneObject;
} // namespace brawn

namespace brawn::content {

// The drops a tired fighter sweats, above its head; the fighter plays them when low on stamina.
ParticleEffect& makeSweat(Scene& scene, SceneObject& head);

} // namespace brawn::content
