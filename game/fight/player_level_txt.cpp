#include "game/fight/player_level_txt.h"

#include "game/flow/stored_progress.h"
#include "platform/core/scene_object.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text.h"

namespace brawn {

namespace {
// Every upgrade adds this much to one of the two stored values.
constexpr int perUpgrade = 20;
constexpr int startingSum = 200;
} // namespace

void PlayerLevelTxt::onFirstFrame() {
    lvltxt = getComponent<Text>();
    const int s =
        prefs().getInt(keys::MaxStamina, 100) + prefs().getInt(keys::MaxPower, 100) - startingSum;
    if (s >= 0) {
        curlevel = s / perUpgrade + 1;
    }
    if (lvltxt) {
        lvltxt->setText("Lv." + std::to_string(curlevel));
    }
}

} // namespace brawn
