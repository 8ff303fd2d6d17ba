/*
 * Spreads the damage over the pieces with a moving threshold: BreakCheck counts the hit, and each
 * time the count reaches changeNow it has BreakPart remove one piece and moves the threshold on by
 * toChange.
 */
#include "game/training/punch_objs_wo_blendshape.h"

#include "game/training/particle_copies.h"
#include "game/training/training_objects.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

namespace brawn {

void PunchObjsWOBlendshape::onFirstFrame() {
    PunchTarget::onFirstFrame();
    if (brakableObjects.empty()) {
        // Without pieces there is nothing to share the damage out over: one step to the break.
        Log::warning("training target '" + object().name() + "' has no pieces to break off");
        toChange = changeNow = maxBland;
        return;
    }
    // Integer division: a maxBland of 10 over 3 pieces gives 3, so pieces go at damage 3, 6 and 9.
    // With more pieces than maxBland it gives 0, and every counted hit takes a piece.
    toChange = changeNow = maxBland / static_cast<int>(brakableObjects.size());
}

void PunchObjsWOBlendshape::BreakCheck() {
    const int stage = breakStage();
    const int cap = stage >= 2 ? maxBland : lowStageCap(stage);
    // At stage 0 with a maxBland of 30 the cap is 10, so the tenth hit is the last one counted
    // until the stage rises.
    if (punches >= cap) {
        return;
    }
    ++punches;
    if (punches >= changeNow) {
        BreakPart();
        changeNow += toChange;
    }
    if (stage >= 2 && punches >= maxBland) {
        punches = 0;
        mainTrainingScript->setNextObject();
    }
}

void PunchObjsWOBlendshape::BreakPart() {
    std::vector<Ref<SceneObject>>* from = nullptr;
    std::size_t index = 0;
    if (!brakableObjects.empty()) {
        from = &brakableObjects;
        index = static_cast<std::size_t>(
            engine().random().range(0, static_cast<int>(brakableObjects.size())));
    } else if (!LastbrakableObj.empty()) {
        from = &LastbrakableObj;
        index = LastbrakableObj.size() - 1;
    } else {
        vibrate();
        return;
    }
    const Ref<SceneObject> piece = (*from)[index];
    if (piece) {
        piece->setActive(false);
        playParticleCopyAt(breakPart, object(), piece->transform().position());
    }
    // The entry goes even when its reference is empty, so a later hit cannot pick it again.
    from->erase(from->begin() + static_cast<std::ptrdiff_t>(index));
    vibrate();
}

} // namespace brawn
