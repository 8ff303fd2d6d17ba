#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render_settings.h"

namespace brawn::content {

// An area's light and view, put on the scene each time the area opens: its sky and ambient
// light, the colour and angle of the sun ("Sun"), and where the main camera stands and looks.
class AreaLook final : public Component {
public:
    RenderSettings settings;
    Color sunColor = Color::white();
    float sunIntensity = 1.0f;
    Vec3 sunDegrees{50, -30, 0};
    bool placesCamera = false;
    Vec3 cameraAt{0};
    Vec3 cameraLooksAt{0};

protected:
    void onActivated() override;
};

// A sky of `top` fading to a paler horizon, and ambient light of `ambient` from above that
// fades to under half of it from below.
RenderSettings skyAndAmbient(Color top, Color ambient);

} // namespace brawn::content
