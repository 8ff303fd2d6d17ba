#pragma once

#include "platform/core/math.h"
#include "platform/core/prefab.h"

namespace brawn {

class ParticleEffect;
class SceneObject;

// The training bursts are copies of particle templates. A template builds its copy at its own
// place in the world; the copy is turned to the identity rotation, hung under `parent`
// where it stays in the world, and played. An empty template makes nothing and returns null.
ParticleEffect* playParticleCopy(const Prefab& effect, SceneObject& parent);
// The same, with the copy moved to `position` (world space).
ParticleEffect* playParticleCopyAt(const Prefab& effect, SceneObject& parent, Vec3 position);

} // namespace brawn
