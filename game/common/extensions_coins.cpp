/*
 * Reads and changes the one coin total held by UiManager, with additions that stop at the ends of
 * the int range; the record is stored separately in the preferences.
 */
#include "game/common/extensions.h"
#include "game/common/saturating_math.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace brawn {

void Extensions::ScoreAdder(int valueToAdd) {
    UiManager::TotalCoins(addSaturated(valueToAdd, UiManager::TotalCoins()));
}

// The upper ends of the ranges are left out, so a multiplier of 1 gives from 132 (2 + 100 + 30) to
// 201 (3 + 149 + 49).
int Extensions::ScoreAdd(float multiplier) {
    Random& random = Engine::current().random();
    const int r1 = random.range(2, 4);
    const int r2 = random.range(100, 150);
    const int b = math::roundToInt(static_cast<float>(r1) * multiplier + static_cast<float>(r2));
    const int c = random.range(30, 50);
    ScoreAdder(b + c);
    return b + c;
}

void Extensions::GetHighScore(SceneObject& highScoreObj, bool isGameOver) {
    const int total = UiManager::TotalCoins();
    // A total equal to the record counts as a new one.
    if (total < prefs().getInt(keys::HighCoins, 0)) {
        highScoreObj.setActive(false);
        return;
    }
    prefs().setInt(keys::HighCoins, total);
    highScoreObj.setActive(!isGameOver);
}

} // namespace brawn
