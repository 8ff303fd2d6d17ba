#pragma once

#include "platform/core/math.h"

namespace brawn {

// One live particle of a ParticleEffect, in world space: what the front-end draws as a
// camera-facing quad of `size`, fading as `age` nears `lifetime` if its shader wants to.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color = Color::white();
    float size = 0;
    float age = 0;
    float lifetime = 0;
};

} // namespace brawn
