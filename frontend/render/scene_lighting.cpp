/*
 * Condenses the scene's lights and the render settings into one plain value that the shaders can
 * use. The sky's colours are settled before the ambient light, because the Skybox mode derives its
 * ambient from them.
 */
#include "frontend/render/scene_lighting.h"

#include "platform/core/scene.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"

namespace brawn::frontend {

namespace {

constexpr Vec3 defaultSkyTop{0.30f, 0.52f, 0.82f};
constexpr Vec3 defaultSkyHorizon{0.76f, 0.85f, 0.94f};
// How much of the sky's colour lights surfaces facing up, and how much the ground gives back.
constexpr float skyAmbientShare = 0.55f;
constexpr float groundShare = 0.45f;

Vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

} // namespace

SceneLighting SceneLighting::gather(const Scene& scene, const RenderSettings& settings) {
    SceneLighting lighting;
    for (const Light* light : scene.findAll<Light>()) {
        // Lights are taken in the order the scene returns them, and disabled ones use up no place.
        // Further lights are left out.
        if (lighting.lightCount == maxLights) {
            break;
        }
        if (!light->enabled()) {
            continue;
        }
        DirectionalLight& out = lighting.lights[static_cast<std::size_t>(lighting.lightCount++)];
        out.towardLight = -math::normalizedOrZero(light->direction());
        out.color = rgb(light->color) * light->intensity;
    }

    if (settings.skybox) {
        lighting.skyTop = rgb(settings.skybox->color());
        // The horizon is the sky colour moved 45% toward white: (0, 0.4, 1) becomes (0.45, 0.67,
        // 1).
        lighting.skyHorizon = glm::mix(lighting.skyTop, Vec3(1), 0.45f);
    } else {
        lighting.skyTop = defaultSkyTop;
        lighting.skyHorizon = defaultSkyHorizon;
    }

    const Vec3 ambient = rgb(settings.ambientColor);
    switch (settings.ambientMode) {
    case AmbientMode::Flat:
        lighting.ambientSky = lighting.ambientGround = ambient;
        break;
    case AmbientMode::Trilight:
        lighting.ambientSky = ambient;
        // An ambient channel of 0.4 stays 0.4 from above and becomes 0.18 from below.
        lighting.ambientGround = ambient * groundShare;
        break;
    case AmbientMode::Skybox:
        // With the default sky, red is halfway between 0.76 and 0.30, so 0.53, times 0.55 gives
        // about 0.29 from above and 0.13 from below.
        lighting.ambientSky =
            glm::mix(lighting.skyHorizon, lighting.skyTop, 0.5f) * skyAmbientShare;
        lighting.ambientGround = lighting.ambientSky * groundShare;
        break;
    }
    return lighting;
}

} // namespace brawn::frontend
