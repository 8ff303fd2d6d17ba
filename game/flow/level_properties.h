#pragma once

#include <functional>

#include "game/flow/environment_render_settings.h"
#include "game/flow/level_records.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class LevelPassFail;
class MtCameraSys;

// Per-level data set in the scene; only the render settings are applied, on request.
class LevelProperties : public Component {
public:
    bool includesTutorial = false;
    Ref<MtCameraSys> cameraMain;
    Ref<LevelPassFail> passFail;
    LevelParameters parameters;
    EnvironmentRenderSettings environmentRenderSettings;
    std::function<void()> initLevelStuff;

    // Puts this level's sky box and ambient light on the scene.
    void SetLevelSettings() { environmentRenderSettings.SetMats(); }
};

} // namespace brawn
