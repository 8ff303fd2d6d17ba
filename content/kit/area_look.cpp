/*
 * Applies an area's look to shared scene state on activation: the engine's render settings, the
 * sun and, if asked, the main camera. Nothing is put back on leaving, so the look lasts until
 * something else sets it.
 */
#include "content/kit/area_look.h"

#include <memory>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

namespace brawn::content {

void AreaLook::onActivated() {
    engine().renderSettings() = settings;
    if (SceneObject* sun = scene().findAny("Sun")) {
        sun->transform().setEulerAngles(sunDegrees);
        if (Light* light = sun->getComponent<Light>()) {
            light->color = sunColor;
            light->intensity = sunIntensity;
        }
    }
    if (placesCamera) {
        if (SceneObject* camera = scene().findWithTag("MainCamera")) {
            // Position comes first, because the direction to the target depends on it.
            camera->transform().setPosition(cameraAt);
            camera->transform().lookAt(cameraLooksAt);
        }
    }
}

RenderSettings skyAndAmbient(Color top, Color ambient) {
    RenderSettings settings;
    // Each call makes its own sky material, so areas do not share one.
    settings.skybox = std::make_shared<Material>("Sky", top);
    settings.ambientMode = AmbientMode::Trilight;
    settings.ambientColor = ambient;
    return settings;
}

} // namespace brawn::content
