/*
 * Restores the shown target and the reward from the store, then changes targets in a timed
 * sequence. A breaking target calls setNextObject, which starts that sequence and hands out the
 * next reward at once. The sequence bursts and hides the old target, advances and stores the
 * index, opens the unlocked screen and finally shows the new target. trainObjectNo is the one
 * index behind shown(), so hiding and showing from outside act on whichever target it names at
 * that moment.
 */
#include "game/training/training_objects.h"

#include <string>

#include "game/common/saturating_math.h"
#include "game/flow/stored_progress.h"
#include "game/services/audio_manager.h"
#include "game/training/particle_copies.h"
#include "game/training/punch_target.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"

namespace brawn {

namespace {
constexpr int rewardDefault = 20;
constexpr double burstSeconds = 0.8;
constexpr double unlockedSeconds = 1.0;
} // namespace

void TrainingObjects::onFirstFrame() {
    unlockObjectUi->setActive(false);
    trainObjectNo = prefs().getInt(keys::TrainingObjs, 0);
    if (trainObjectNo < 0 || trainObjectNo >= static_cast<int>(trainingObjs.size())) {
        // A row shorter than the stored index (or a damaged value) starts again from the first.
        Log::warning("stored training target " + std::to_string(trainObjectNo) +
                     " is not in the row of " + std::to_string(trainingObjs.size()));
        trainObjectNo = 0;
    }
    punchMoneyReward = prefs().getInt(keys::PunchMoneyReward, rewardDefault);
    for (const Ref<SceneObject>& target : trainingObjs) {
        target->setActive(false);
    }
    // Null only for an empty row, as the index has been checked above.
    if (SceneObject* target = shown()) {
        target->setActive(true);
    }
    SetUpMoneyCanvas();
    SetUpRewardMoney();
}

SceneObject* TrainingObjects::shown() const {
    if (trainObjectNo < 0 || trainObjectNo >= static_cast<int>(trainingObjs.size())) {
        return nullptr;
    }
    return trainingObjs[static_cast<std::size_t>(trainObjectNo)].get();
}

void TrainingObjects::SetUpMoneyCanvas() {
    for (const Ref<SceneObject>& target : trainingObjs) {
        if (PunchTarget* punchTarget = PunchTarget::of(*target)) {
            punchTarget->moneyCanvas = moneyCanvas;
        }
    }
}

void TrainingObjects::SetUpRewardMoney() {
    for (const Ref<SceneObject>& target : trainingObjs) {
        if (PunchTarget* punchTarget = PunchTarget::of(*target)) {
            punchTarget->moneyReward = punchMoneyReward;
            punchTarget->moneyCanvas = moneyCanvas;
        }
    }
    // The stored reward runs one step ahead of what the targets hold. From the default, the first
    // scene start hands out 20 and stores 30, and a break then hands out 30 and stores 40. The
    // first frame calls this too, so each load of the scene also raises the reward.
    punchMoneyReward = addSaturated(punchMoneyReward, rewardStep);
    prefs().setInt(keys::PunchMoneyReward, punchMoneyReward);
}

void TrainingObjects::setNextObject() {
    startSequence(spawnNextObj());
    SetUpRewardMoney();
}

void TrainingObjects::DisableObject() {
    if (SceneObject* target = shown()) {
        target->setActive(false);
    }
}

void TrainingObjects::EnableObject() {
    if (SceneObject* target = shown()) {
        target->setActive(true);
    }
}

void TrainingObjects::burstAt(SceneObject& target) {
    if (PunchTarget* punchTarget = PunchTarget::of(target)) {
        // The copy hangs under the row and not under the target, so it keeps playing when the
        // target is hidden right after.
        playParticleCopy(punchTarget->blastPart, object());
    }
}

Sequence TrainingObjects::spawnNextObj() {
    // Reset before the waits and not after them, so a stage gained during the change counts for
    // the next target.
    breakReached = 0;
    if (SceneObject* target = shown()) {
        burstAt(*target);
    }
    for (const Ref<SceneObject>& target : trainingObjs) {
        target->setActive(false);
    }
    AudioManager::Instance->PlayTrivialSounds(AudioManager::Instance->Blast.get());
    co_await wait::realSeconds(burstSeconds);

    ++trainObjectNo;
    // Past the last target the row starts again: with 4 targets, index 3 becomes 4 and then 0.
    if (trainObjectNo >= static_cast<int>(trainingObjs.size())) {
        trainObjectNo = 0;
    }
    // Stored before the second wait, so a scene left while the unlocked screen is up resumes at
    // the new target.
    prefs().setInt(keys::TrainingObjs, trainObjectNo);
    if (trainObjectNo < static_cast<int>(unlockObjcsLogos.size())) {
        unlockObjImg->setSprite(unlockObjcsLogos[static_cast<std::size_t>(trainObjectNo)]);
    } else {
        // The screen still opens in this case, with the picture it had before.
        Log::warning("no unlocked picture for training target " + std::to_string(trainObjectNo));
    }
    unlockObjectUi->setActive(true);
    co_await wait::realSeconds(unlockedSeconds);

    if (SceneObject* target = shown()) {
        burstAt(*target);
        target->setActive(true);
    }
}

} // namespace brawn
