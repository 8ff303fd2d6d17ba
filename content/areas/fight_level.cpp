#include "content/areas/areas.h"
#include "platform/core/scene.h"

namespace brawn::content {

SceneObject& buildFightLevel(Scene& scene, int index) {
    return scene.createObject("FightLevel" + std::to_string(index + 1), nullptr, false);
}

} // namespace brawn::content
