/*
 * Passes level starts, completions and failures to the engine's analytics client as progression
 * events. All three build their label with levelLabel, so the events of one level share the same
 * label, such as "Level_7".
 */
#include "game/services/game_analytics_manager.h"

#include "platform/core/program_statics.h"
#include "platform/engine/engine.h"
#include "platform/services/analytics_client.h"

namespace brawn {

namespace {
const bool gameAnalyticsManagerStaticsRegistered =
    ProgramStatics::add([] { GameAnalyticsManager::Instance.reset(); });
}

void GameAnalyticsManager::onCreated() {
    // Callers reach the first instance created; a later one does not take its place.
    if (!Instance) {
        Instance = this;
    }
}

void GameAnalyticsManager::onFirstFrame() {
    engine().analytics().initialize();
}

void GameAnalyticsManager::SendLevelStartEvent(int levelNo) {
    engine().analytics().sendProgression(ProgressionStatus::Start, levelLabel(levelNo));
}

void GameAnalyticsManager::SendLevelCompleteEvent(int levelNo) {
    engine().analytics().sendProgression(ProgressionStatus::Complete, levelLabel(levelNo));
}

void GameAnalyticsManager::SendLevelFailEvent(int levelNo) {
    engine().analytics().sendProgression(ProgressionStatus::Fail, levelLabel(levelNo));
}

} // namespace brawn
