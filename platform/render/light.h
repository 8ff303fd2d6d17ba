#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brawn {

// A directional light, like the sun: it shines along its object's forward axis from
// everywhere at once. Data for the front-end's shading, which adds the scene's ambient light
// (RenderSettings) to it.
class Light final : public Component {
public:
    Color color = Color::white();
    float intensity = 1.0f;

    // The world direction the light travels in.
    Vec3 direction() const;
};

} // namespace brawn
