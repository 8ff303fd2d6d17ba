#include "game/fight/player_level_txt.h"

#include "game/common/amount_text.h"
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
    const int s = storedAmount(keys::MaxStamina, 100, 1, storedAmountCap) +
                  storedAmount(keys::MaxPower, 100, 1, storedAmountCap) - startingSum;
    if (s >= 0) {
        curlevel = s / perUpgrade + 1;
    }
    if (lvltxt) {
        lvltxt->setText("Lv." + amountText(curlevel, 4));
    }
}

} // namespace brawn
