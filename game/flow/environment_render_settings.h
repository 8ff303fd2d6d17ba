#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/render_settings.h"

namespace brawn {

class Material;

// A level's look: the sky box and ambient light it puts on the scene.
struct EnvironmentRenderSettings {
    std::shared_ptr<Material> skyBox;
    AmbientMode ambianceMode = AmbientMode::Skybox;
    Color ambianceColor{0.2f, 0.2f, 0.2f, 1};

    // With a sky box: applies it with the ambient mode and colour; without one: nothing.
    void SetMats() const;
};

} // namespace brawn
