#include "content/areas/areas.h"
#include "platform/core/scene.h"

namespace brawn::content {

SceneObject& buildTattooArea(Scene& scene) {
    return scene.createObject("TattooArea", nullptr, false);
}

} // namespace brawn::content
