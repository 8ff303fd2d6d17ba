/*
 * Resumes the tutorial from the stored step and keeps the hand on that step's object while a level
 * is played. Other code advances curTuto; onFrame notices when it passes the last step and stores
 * the completion.
 */
#include "game/screens/tutorial.h"

#include <limits>

#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/core/program_statics.h"
#include "platform/core/scene.h"
#include "platform/prefs/preference_store.h"

namespace brawn {

namespace {
const bool tutorialStaticsRegistered = ProgramStatics::add([] { Tutorial::instance.reset(); });
}

void Tutorial::onCreated() {
    // The first instance stays; a later one destroys itself and leaves the static untouched.
    if (instance) {
        scene().destroy(*this);
        return;
    }
    instance = this;
}

void Tutorial::onFirstFrame() {
    isComplete = false;
    tutoHand->setActive(false);
    curTuto = storedAmount(keys::Tutorial, 0, 0, std::numeric_limits<int>::max());
    if (curTuto < stepCount()) {
        tutoHand->setActive(true);
    } else {
        complete();
    }
}

void Tutorial::complete() {
    // Also pulls back a stored step beyond the list: 7 with 5 steps becomes 5.
    curTuto = stepCount();
    isComplete = true;
    prefs().setInt(keys::Tutorial, stepCount());
}

void Tutorial::onFrame() {
    if (!UiManager::IsPlaying()) {
        return;
    }
    if (!isComplete && curTuto < stepCount()) {
        tutoHand->transform().setPosition(
            tutorialobjs.at(static_cast<std::size_t>(curTuto))->transform().position());
    } else if (!isComplete) {
        complete();
    } else if (tutoHand->activeSelf()) {
        // Reached on the playing frame after complete(), which leaves the hand as it was.
        tutoHand->setActive(false);
    }
}

} // namespace brawn
