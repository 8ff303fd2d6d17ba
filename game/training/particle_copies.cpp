#include "game/training/particle_copies.h"

#include <optional>

#include "platform/core/scene.h"
#include "platform/render/particle_effect.h"

namespace brawn {

namespace {

ParticleEffect* copy(const Prefab& effect, SceneObject& parent, std::optional<Vec3> position) {
    if (!effect) {
        return nullptr;
    }
    SceneObject& burst = parent.scene().instantiate(effect);
    Transform& t = burst.transform();
    if (position) {
        t.setPosition(*position);
    }
    t.setRotation(math::identity());
    t.setParent(&parent.transform(), true);
    ParticleEffect* particles = burst.getComponent<ParticleEffect>();
    if (particles) {
        // A template that plays on activation started the copy where it was built; it starts
        // again here, where the copy is placed.
        particles->stop(true);
        particles->play();
    }
    return particles;
}

} // namespace

ParticleEffect* playParticleCopy(const Prefab& effect, SceneObject& parent) {
    return copy(effect, parent, std::nullopt);
}

ParticleEffect* playParticleCopyAt(const Prefab& effect, SceneObject& parent, Vec3 position) {
    return copy(effect, parent, position);
}

} // namespace brawn
