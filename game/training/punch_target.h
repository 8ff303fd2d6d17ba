#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace brawn {

class ClipPlayer;
class SceneObject;
class TrainingObjects;

// What the two kinds of training target share: the trigger volume on the target's object
// that a fist tagged "punch" enters, and the hit that pays the reward, sounds, shakes the
// target and shows a burst and the coin pop-up, also once the damage has stopped at the cap
// of the break stage. How damage is counted, capped and shown is each kind's BreakCheck().
class PunchTarget : public Component {
public:
    // The tag of the colliders that count as punches.
    static constexpr const char* punchTag = "punch";
    // How long each coin pop-up stays, seconds of game time.
    static constexpr float moneyCanvasSeconds = 2.0f;

    Ref<TrainingObjects> mainTrainingScript;
    // Built at the template's own place: the burst when the whole target goes.
    Prefab blastPart;
    // The burst at the point of each hit.
    Prefab punchPart;
    // The damage at which the target breaks.
    int maxBland = 0;
    Ref<ClipPlayer> thisAnim;
    // The damage.
    int punches = 0;
    // Coins per hit, handed out by the training row.
    int moneyReward = 0;
    // The coin pop-up template, handed out by the training row.
    Prefab moneyCanvas;

    // For animation events: a copy of the burst under the target itself.
    void SpawnBlastParticle();

    // The target component of a target object: the deformable kind first, then the kind of
    // pieces; null when it carries neither.
    static PunchTarget* of(const SceneObject& target);

protected:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;

    // Counts the hit as damage where the break stage allows, shows it, and breaks the target
    // when the damage reaches `maxBland`.
    virtual void BreakCheck() = 0;
    // The break stage of the shown target.
    int breakStage() const;
    // The damage cap at stages 0 and 1, the same for both kinds.
    int lowStageCap(int stage) const;
    void vibrate() const;

private:
    void showCoins(int paid);
};

} // namespace brawn
