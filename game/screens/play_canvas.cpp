/*
 * Refreshes the coin label and the team goals on opening, and shows one short text at a time.
 */
#include "game/screens/play_canvas.h"

#include "game/common/amount_text.h"
#include "game/flow/ui_manager.h"
#include "game/screens/persistent_canvas.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace brawn {

void PlayCanvas::onActivated() {
    UiManager::Instance->allCanvas.persistent->coinTxt->setText(
        amountText(UiManager::TotalCoins()));
    for (TeamClass& team : bothTeams) {
        team.ResetTeamGoals();
    }
}

void PlayCanvas::PlayTxtAppearAnim(const std::string& Txt) {
    ClipPlayer& clip = *scaleTxtAnims.at(0);
    // The countdown calls this on every tween update; dropping calls while the clip plays lets
    // each number finish its appearance.
    if (clip.isPlaying()) {
        return;
    }
    clip.object().child(0).getComponent<Text>()->setText(Txt);
    clip.play();
}

} // namespace brawn
