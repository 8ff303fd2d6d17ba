#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/particle.h"

namespace brawn {

class Material;

// A burst or stream of particles (sweat, dust clouds, blasts, emoji). Playing runs emission
// cycles of `duration` game seconds: each cycle starts with `burstCount` particles and emits
// `rate` per second through it; a looping effect starts a new cycle when one ends. Particles
// leave from around the object along its forward axis and live in world space, so they stay
// where they were emitted when the object moves. The effect advances in game time in its
// frame step and keeps its particles as plain data for the front-end, never more than
// `maxParticles`.
//
// Copies made from templates set `destroyWhenDone`: once the effect has played and its last
// particle has died, its object is destroyed, so bursts made at every hit clean up after
// themselves. Deactivating the object stops the effect and clears its particles.
class ParticleEffect final : public Component {
public:
    // Settings.
    float duration = 1.0f;
    bool loop = false;
    bool playOnActivate = true;
    bool destroyWhenDone = false;
    float rate = 10.0f;
    int burstCount = 0;
    Color startColor = Color::white();
    float startSize = 0.2f;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    // Multiples of the downward pull of 9.81 units per second squared.
    float gravityModifier = 0.0f;
    // Particles start anywhere within this distance of the object.
    float shapeRadius = 0.0f;
    // Half-angle in degrees of the cone of directions about the forward axis; 180 sends
    // particles every way.
    float spreadAngle = 25.0f;
    int maxParticles = 200;
    // Mixed with where the effect plays, so copies played at different places differ while
    // every run of the game looks the same.
    unsigned randomSeed = 0;
    std::shared_ptr<Material> material;

    // Starts emitting from the beginning of a cycle; does nothing while it is emitting. Asked
    // for on an inactive object, the effect moves on once the object is active.
    void play();
    // Stops emitting; live particles run out their lives unless `clear` is set.
    void stop(bool clear = false);
    void clear() { particles_.clear(); }

    // From play() until stop(), or until a one-cycle effect has finished and its last particle
    // has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Game seconds into the current cycle.
    float time() const { return cycleTime_; }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void onActivated() override;
    void onFrame() override;
    void onDeactivated() override;

private:
    void advance(float dt);
    void emit(int count);
    void finishIfDone();

    std::vector<Particle> particles_;
    Random random_;
    float cycleTime_ = 0;
    float toEmit_ = 0; // fractional particles carried between frames
    unsigned playCount_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool played_ = false;
};

} // namespace brawn
