/*
 * Simulates a particle effect: play() seeds the random generator and emits the first burst, then
 * each frame ages and moves the live particles, drops the dead ones and emits new ones. Emission
 * follows a cycle clock, with the fractional particle count carried from step to step. Emitting
 * and playing are separate states, since a finished cycle leaves particles that still have to live
 * out their time. Once those are gone, the object may be destroyed.
 */
#include "platform/render/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/compat/bit.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/engine/engine.h"

namespace brawn {

namespace {
constexpr float gravity = 9.81f;
// A zero duration must still move the cycle forward.
constexpr float shortestCycle = 1e-3f;

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// Picking z evenly and then an angle around the axis spreads points evenly over the sphere,
// because slices of equal height have equal area. For z = 0.6 the circle's radius is 0.8. The
// max() keeps rounding from putting a negative number under the root.
Vec3 onUnitSphere(Random& random) {
    const float z = random.range(-1.0f, 1.0f);
    const float phi = random.range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// A direction within `halfAngle` degrees of +z, spread evenly over that cap of the sphere.
Vec3 inCone(Random& random, float halfAngle) {
    // A half-angle of 60 gives z from 0.5 to 1, 0 gives straight ahead, and 180 gives the whole
    // sphere.
    const float cosMax = std::cos(glm::radians(std::clamp(halfAngle, 0.0f, 180.0f)));
    const float z = random.range(cosMax, 1.0f);
    const float phi = random.range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}
} // namespace

void ParticleEffect::play() {
    if (emitting_) {
        return;
    }
    const Vec3 at = transform().position();
    // The play count goes into the seed, so replaying at the same spot gets a seed of its own.
    // Seeding must come before emit(), which draws from the generator.
    std::uint64_t seed = mix(randomSeed, playCount_++);
    seed = mix(seed, bitCast<std::uint32_t>(at.x));
    seed = mix(seed, bitCast<std::uint32_t>(at.y));
    seed = mix(seed, bitCast<std::uint32_t>(at.z));
    random_.seed(seed);
    playing_ = emitting_ = played_ = true;
    cycleTime_ = 0;
    toEmit_ = 0;
    emit(burstCount);
}

void ParticleEffect::stop(bool clearParticles) {
    playing_ = emitting_ = false;
    if (clearParticles) {
        particles_.clear();
    }
}

void ParticleEffect::onActivated() {
    if (playOnActivate) {
        play();
    }
}

void ParticleEffect::onFrame() {
    // Advancing first lets the object be destroyed in the same frame its last particle dies.
    advance(engine().time().deltaTime());
    finishIfDone();
}

void ParticleEffect::onDeactivated() {
    stop(true);
}

void ParticleEffect::advance(float dt) {
    if (dt <= 0) {
        return;
    }
    const Vec3 pull{0, -gravity * gravityModifier, 0};
    // Live particles move before new ones are emitted, so a new particle is first drawn at its
    // starting point with age 0. Velocity is updated before position, so the position step uses
    // the new velocity.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    const float cycle = std::max(duration, shortestCycle);
    float remaining = dt;
    // Walks the cycle ends inside this frame, so a long frame still gets each cycle's burst.
    while (emitting_ && remaining > 0) {
        const bool reachesEnd = remaining >= cycle - cycleTime_;
        const float step = reachesEnd ? cycle - cycleTime_ : remaining;
        // At rate 10, a step of 0.25 adds 2.5: two particles leave now and 0.5 waits for the next
        // step. The whole part is taken off before emit(), so particles refused for lack of room
        // are not made up later.
        toEmit_ += std::max(rate, 0.0f) * step;
        const float whole = std::floor(toEmit_);
        toEmit_ -= whole;
        emit(static_cast<int>(whole));
        remaining -= step;
        // A one-cycle effect stays at the cycle's end, so time() then reads the full length
        // instead of starting over.
        cycleTime_ = reachesEnd ? cycle : cycleTime_ + step;
        if (reachesEnd) {
            if (loop) {
                cycleTime_ = 0;
                emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleEffect::emit(int count) {
    // Room turns negative when maxParticles is lowered below the live count; the test below then
    // emits nothing.
    const auto room =
        static_cast<int>(std::max(maxParticles, 0)) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) {
        return;
    }
    const Vec3 origin = transform().position();
    const Quat rotation = transform().rotation();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        if (shapeRadius > 0) {
            // The cube root spreads particles evenly through the ball's volume. A draw of 0.125
            // lands at half the radius, since the inner half holds an eighth of the volume.
            p.position += onUnitSphere(random_) * std::cbrt(random_.value()) * shapeRadius;
        }
        p.velocity = rotation * inCone(random_, spreadAngle) * startSpeed;
        p.color = startColor;
        p.size = startSize;
        p.lifetime = startLifetime;
        particles_.push_back(p);
    }
}

void ParticleEffect::finishIfDone() {
    // Without played_, an effect still waiting for its first play() would be destroyed at once.
    if (destroyWhenDone && played_ && !playing_ && particles_.empty() &&
        !object().isDestroyQueued()) {
        scene().destroy(object());
    }
}

} // namespace brawn
