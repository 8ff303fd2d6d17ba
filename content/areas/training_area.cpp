#include "content/areas/areas.h"
#include "content/areas/camera_rig.h"
#include "content/areas/character_roster.h"
#include "content/areas/tattoo_shop.h"
#include "content/areas/training_fighter.h"
#include "content/areas/training_gym.h"
#include "content/areas/training_targets.h"
#include "content/areas/upgrade_ui.h"
#include "game/flow/ui_manager.h"
#include "game/screens/persistent_canvas.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"

namespace brawn::content {

namespace {

// Starts play as soon as its area opens, the way a player's first touch would: by pressing
// the persistent screen's button.
class StartPlayOnOpen : public Component {
protected:
    void onFirstFrame() override {
        UiManager::Instance->allCanvas.persistent->btn->onClick.invoke();
    }
};

} // namespace

SceneObject& buildTrainingArea(Scene& scene) {
    SceneObject& area = scene.createObject("TrainingArea", nullptr, false);
    area.addComponent<StartPlayOnOpen>();
    buildTrainingGym(scene, area);
    SceneObject& fighter = buildTrainingFighter(scene, area);
    buildTattooShop(scene, area, buildCameraRig(scene, area, fighter));
    buildTrainingTargets(scene, area);
    buildUpgradeUi(scene, area, fighter, buildCharacterRoster(scene, area, fighter));
    return area;
}

} // namespace brawn::content
