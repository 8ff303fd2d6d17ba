/*
 * Turns a tagged contact into flags and a target point on the controller, which acts on them in
 * its own frame update.
 */
#include "game/tattoo/tattoo_applied.h"

#include "game/camera/camera_system.h"
#include "game/flow/ui_manager.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/core/scene_object.h"
#include "platform/physics/contact.h"

namespace brawn {

void TattooApplied::onFirstFrame() {
    camManager = main->getComponent<CameraSystem>();
}

void TattooApplied::onContactEnter(const Contact& contact) {
    if (!contact.object || !contact.object->compareTag("tattoo")) {
        return;
    }
    UiManager::Instance->applyTattooUi->setActive(false);
    main->isApply = true;
    // Written in the same call as isApply, so the controller's frame never sees the flag without
    // its target.
    main->collidePoint = contact.points.front().point;
    camManager->forTattoo = true;
    main->applyTattoo->setActive(false);
}

} // namespace brawn
