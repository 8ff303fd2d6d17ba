/*
 * Adds one to a stored launch count when the first counter object of a run is created, and keeps
 * that object across reloads so that they do not count again.
 */
#include "game/flow/game_session_counter.h"

#include "game/common/saturating_math.h"
#include "game/flow/stored_progress.h"
#include "platform/core/program_statics.h"
#include "platform/core/scene.h"
#include "platform/prefs/preference_store.h"

namespace brawn {

// Clears the private instance as a friend, so that the next counter created counts as the first.
struct GameSessionCounterStatics {
    static void reset() { GameSessionCounter::instance.reset(); }
};

namespace {
const bool gameSessionCounterStaticsRegistered =
    ProgramStatics::add(GameSessionCounterStatics::reset);
}

int GameSessionCounter::gameCount() {
    return prefs().getInt(gameCountString, 0);
}
void GameSessionCounter::gameCount(int value) {
    prefs().setInt(gameCountString, value);
}

void GameSessionCounter::onCreated() {
    if (!instance) {
        instance = this;
        gameCounterMain = addSaturated(gameCount(), 1);
        gameCount(gameCounterMain);
        scene().keepAcrossReloads(object());
    } else if (instance.get() != this) {
        scene().destroy(object());
    }
}

} // namespace brawn
