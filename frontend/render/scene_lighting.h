#pragma once

#include <array>

#include "platform/core/math.h"

namespace brawn {
class Scene;
struct RenderSettings;
} // namespace brawn

namespace brawn::frontend {

// The light a frame is shaded with: the directional lights of the scene, a sky-to-ground
// ambient from the render settings, and the sky's colours behind everything.
struct SceneLighting {
    static constexpr int maxLights = 4;

    struct DirectionalLight {
        // Toward the light, the opposite of the way it travels.
        Vec3 towardLight{0, 1, 0};
        // Colour × intensity.
        Vec3 color{0};
    };

    std::array<DirectionalLight, maxLights> lights{};
    int lightCount = 0;
    // Ambient light on surfaces facing up and facing down.
    Vec3 ambientSky{0.2f};
    Vec3 ambientGround{0.2f};
    // The sky gradient, overhead and at the horizon.
    Vec3 skyTop{0};
    Vec3 skyHorizon{0};

    // The first few active, enabled lights; the ambient by the settings' mode: Flat is one
    // colour, Trilight darkens it toward the ground, Skybox takes it from the sky's colours
    // (the sky box material's colour, or a clear day's blue without one).
    static SceneLighting gather(const Scene& scene, const RenderSettings& settings);
};

} // namespace brawn::frontend
