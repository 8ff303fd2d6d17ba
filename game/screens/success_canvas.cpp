/*
 * Stages the win screen and pays its reward. Opening it plays the win pose, shows finalCoins and
 * advances the level, so finalCoins has to be set before the screen is activated. Its controls
 * then pay the coins through SetValuesOriginal and restart the game through MoveToNextLevel.
 */
#include "game/screens/success_canvas.h"

#include "game/common/amount_text.h"
#include "game/common/extensions.h"
#include "game/fight/animation_states_holder.h"
#include "game/flow/ui_manager.h"
#include "game/screens/persistent_canvas.h"
#include "game/screens/play_canvas.h"
#include "game/services/audio_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brawn {

void SuccessCanvas::onActivated() {
    if (animPlayerWin) {
        animPlayerWin->SetWinAnimation();
    }
    if (countAdding) {
        countAdding->setText(std::to_string(finalCoins));
        UiManager::Instance->AdvanceLevelForWin();
    }
    if (AudioManager::Instance) {
        // PlayTrivialSounds itself checks the sound switch and a missing source, so only the
        // manager is tested here.
        AudioManager::Instance->PlayTrivialSounds(AudioManager::Instance->lvlComplete.get());
    }
    if (celebrationParticle) {
        celebrationParticle->play();
    }
}

void SuccessCanvas::MoveToNextLevel() {
    // Disabled before the wait begins, so a second press cannot queue a second restart.
    originalBtn->setInteractable(false);
    Ref<UiManager> ui = UiManager::Instance;
    Extensions::Wait(*ui, 0.02f, [ui] { ui->RestartGame(); });
}

void SuccessCanvas::SetValuesOriginal(const RectTransform& thisRectTransform) {
    // The coin starts on the screen where the control is, at the canvas's own depth; on an
    // overlay screen (no camera) the control's place already is that point.
    Vec3 from = thisRectTransform.transform().position();
    if (thisCanvas && thisCanvas->drawsThroughCamera()) {
        const Camera& camera = *thisCanvas->worldCamera;
        const Vec3 onScreen = camera.worldToScreenPoint(from);
        from = camera.screenToWorldPoint(Vec3(onScreen.x, onScreen.y, thisCanvas->planeDistance));
    }
    // Pay first: the count-up below takes its target from TotalCoins, while the label still shows
    // the old amount to start from.
    Extensions::ScoreAdder(finalCoins);
    UiManager& ui = *UiManager::Instance;
    const std::vector<Ref<ClipPlayer>>& coins = ui.allCanvas.playArea->coinAnims;
    Extensions::PlayRealAnim(coins, from - Vec3(0, 0, 1));

    Ref<Text> label = ui.allCanvas.persistent->coinTxt;
    TextTween countUp;
    countUp.from = label->text();
    countUp.to = amountText(UiManager::TotalCoins());
    // The count-up lasts as long as the first coin's clip; without a clip the duration is 0. An
    // empty coin list makes at(0) throw.
    const ClipPlayer::ClipPtr& firstClip = coins.at(0)->defaultClip();
    countUp.duration = firstClip ? firstClip->length() : 0.0f;
    countUp.richText = true;
    countUp.scramble = TextScramble::Numerals;
    // The tween runs on after this call, so the callback holds its own Ref to the label and tests
    // it before each write.
    countUp.setText = [label](const std::string& text) {
        if (label) {
            label->setText(text);
        }
    };
    engine().tweens().startText(std::move(countUp));
}

} // namespace brawn
