/*
 * Adds up frame time only while playing with the tutorial complete; in other states the count
 * pauses without being reset.
 */
#include "game/screens/hand_tut_wait.h"

#include "game/flow/ui_manager.h"
#include "game/screens/hand_tut.h"
#include "game/screens/tutorial.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"

namespace brawn {

void HandTutWait::onFirstFrame() {
    hand->setActive(false);
}

void HandTutWait::onFrame() {
    const Ref<Tutorial>& tutorial = Tutorial::instance;
    if (!UiManager::IsPlaying() || !tutorial || !tutorial->isComplete) {
        return;
    }
    time += engine().time().deltaTime();
    // Tested before the limit, so a touch in the very frame the time runs out still wins.
    if (HandTut::fingerOnScreen()) {
        hand->setActive(false);
        time = 0.0f;
    }
    if (time >= timer) {
        time = 0.0f;
        hand->setActive(true);
    }
}

} // namespace brawn
