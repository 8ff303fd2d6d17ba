/*
 * Copies a level's look into the running engine's shared render settings; without a sky box, the
 * look already there stays.
 */
#include "game/flow/environment_render_settings.h"

#include "platform/engine/engine.h"

namespace brawn {

void EnvironmentRenderSettings::SetMats() const {
    if (!skyBox) {
        return;
    }
    RenderSettings& settings = Engine::current().renderSettings();
    settings.skybox = skyBox;
    settings.ambientMode = ambianceMode;
    settings.ambientColor = ambianceColor;
}

} // namespace brawn
