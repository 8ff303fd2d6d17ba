/*
 * Runs the character choice: picking a button moves the frame, then either switches to an unlocked
 * character or opens the confirmation panel. The panel's yes button unlocks the character
 * remembered in unlockChar. The unlock flags are read again from the store at each pick, so
 * unlocks made elsewhere are seen.
 */
#include "game/upgrades/change_char_ui_yes_btn.h"

#include <stdexcept>
#include <string>

#include "game/flow/stored_progress.h"
#include "game/upgrades/change_player_data.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"

namespace brawn {

void ChangeCharUiYesBtn::onFirstFrame() {
    currentPlayer = storedIndex(keys::CurrentPlayer, 0, static_cast<int>(allBtns.size()));
    isPlayerUnlocked.assign(playerdata->players.size(), false);
    CheckIsPlayerAlreadyUnlocked();
    // The listener holds a reference it can test, so a click after this component is gone does
    // nothing.
    Ref<ChangeCharUiYesBtn> self(this);
    yesBtn->onClick.addListener([self] {
        if (self) {
            self->YesButtonClicked();
        }
    });
    moveFrameTo(currentPlayer);
}

void ChangeCharUiYesBtn::CheckIsPlayerAlreadyUnlocked() {
    for (std::size_t i = 0; i < isPlayerUnlocked.size(); ++i) {
        isPlayerUnlocked[i] = prefs().getInt(keys::unlockedPlayerOf(static_cast<int>(i)), 0) != 0;
    }
    if (!isPlayerUnlocked.empty()) {
        // The first character counts as unlocked whatever the store holds.
        isPlayerUnlocked[0] = true;
    }
}

void ChangeCharUiYesBtn::moveFrameTo(int no) {
    selectedFrame->setPosition(allBtns.at(static_cast<std::size_t>(no))->position());
}

void ChangeCharUiYesBtn::SetUnlockChar(int no) {
    // The index must fit both lists, which are filled separately. A bad one throws before
    // unlockChar or the frame changes.
    if (no < 0 || static_cast<std::size_t>(no) >= allBtns.size() ||
        static_cast<std::size_t>(no) >= isPlayerUnlocked.size()) {
        throw std::out_of_range("no character button " + std::to_string(no));
    }
    // Kept for YesButtonClicked, which receives no index of its own.
    unlockChar = no;
    moveFrameTo(no);
    CheckIsPlayerAlreadyUnlocked();
    if (isPlayerUnlocked[static_cast<std::size_t>(no)]) {
        playerdata->ChangeCharacter(no);
    } else {
        yesNoCanvas->setActive(true);
    }
}

void ChangeCharUiYesBtn::YesButtonClicked() {
    playerdata->UnlockNewCharacter(unlockChar);
    Log::info("Clicked on " + object().name());
}

} // namespace brawn
