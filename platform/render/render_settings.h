#pragma once

#include <memory>

#include "platform/core/math.h"

namespace brawn {

class Material;

enum class AmbientMode { Skybox, Trilight, Flat };

// Scene-wide look: the sky box and the ambient light.
struct RenderSettings {
    std::shared_ptr<Material> skybox;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientColor{0.2f, 0.2f, 0.2f, 1};
};

} // namespace brawn
