/*
 * Handles a punch from the trigger to the pop-up: the coins are paid and the sound played first,
 * then the subclass counts the damage in BreakCheck, then the burst and the pop-up appear. The
 * training row supplies the reward, the pop-up template and the break stage, and is told by the
 * subclass when the target breaks.
 */
#include "game/training/punch_target.h"

#include "game/common/saturating_math.h"
#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "game/training/destroy_after.h"
#include "game/training/hit_money_canvas.h"
#include "game/training/particle_copies.h"
#include "game/training/punch_objs_with_blendshape.h"
#include "game/training/punch_objs_wo_blendshape.h"
#include "game/training/training_objects.h"
#include "platform/animation/clip_player.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace brawn {

PunchTarget* PunchTarget::of(const SceneObject& target) {
    if (auto* deformable = target.getComponent<PunchObjsWithBlendshape>()) {
        return deformable;
    }
    return target.getComponent<PunchObjsWOBlendshape>();
}

void PunchTarget::onFirstFrame() {
    thisAnim = getComponent<ClipPlayer>();
}

void PunchTarget::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(punchTag)) {
        return;
    }
    // A hit that breaks the target raises the reward of the next hits; its pop-up shows what
    // this one paid.
    const int paid = moneyReward;
    UiManager::TotalCoins(addSaturated(UiManager::TotalCoins(), paid));
    UiManager::Instance->SetCoinTextPlayArea(UiManager::TotalCoins(), 0);
    AudioManager::Instance->PlayTrivialSounds(AudioManager::Instance->punch.get());
    BreakCheck();
    if (thisAnim) {
        thisAnim->play();
    }
    // The point of the fist's collider nearest to the target's position, so the burst appears
    // where the fist meets the target and not at its centre.
    playParticleCopyAt(punchPart, object(), other.closestPoint(transform().position()));
    showCoins(paid);
    Log::info("Got Punch");
}

void PunchTarget::showCoins(int paid) {
    if (!moneyCanvas) {
        return;
    }
    SceneObject& coins = scene().instantiate(moneyCanvas);
    if (auto* label = coins.getComponentInChildren<HitMoneyCanvas>(true)) {
        // Set before the copy is activated, because the label reads the amount just once, on its
        // first frame.
        label->moneyAmount = paid;
    }
    coins.setActive(true);
    coins.addComponent<DestroyAfter>(moneyCanvasSeconds);
}

void PunchTarget::SpawnBlastParticle() {
    playParticleCopy(blastPart, object());
}

int PunchTarget::breakStage() const {
    return mainTrainingScript->breakReached;
}

int PunchTarget::lowStageCap(int stage) const {
    // A maxBland of 100 gives 33 at stage 0 and 66 at stage 1. Any other stage also gets two
    // thirds here, so callers must work out the cap from stage 2 on themselves.
    return stage == 0 ? maxBland / 3 : (maxBland / 3) * 2;
}

void PunchTarget::vibrate() const {
    AudioManager::Instance->MakeVibrate(VibrationType::Custom, 2);
}

} // namespace brawn
