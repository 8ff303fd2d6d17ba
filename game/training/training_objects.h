#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace brawn {

class Image;
class SceneObject;
class Sprite;

// The row of training targets on the training area, of which one is shown at a time. It
// restores the shown target and the reward per hit from the store, hands the reward and the
// coin pop-up to every target, and when the shown target breaks bursts it, announces the next
// one on the unlocked screen and brings it in, the reward 10 coins higher. It owns the break
// stage that caps the damage of the shown target and that Stamina upgrades raise.
class TrainingObjects : public Component {
public:
    // What every hand-out adds to the reward per hit.
    static constexpr int rewardStep = 10;

    // The unlocked screen and its picture; the screen closes by its own button.
    Ref<SceneObject> unlockObjectUi;
    Ref<Image> unlockObjImg;
    // One picture per target, in the order of `trainingObjs`.
    std::vector<std::shared_ptr<Sprite>> unlockObjcsLogos;
    // The reward per hit that the next hand-out gives.
    int punchMoneyReward = 0;
    Prefab moneyCanvas;
    std::vector<Ref<SceneObject>> trainingObjs;
    // Index of the shown target.
    int trainObjectNo = 0;
    // The break stage: 0 whenever a target is brought in, +1 with each Stamina upgrade.
    int breakReached = 0;

    // Called by the shown target when it breaks.
    void setNextObject();
    // Hide and show the shown target, while the muscles grow.
    void DisableObject();
    void EnableObject();

protected:
    void onFirstFrame() override;

private:
    void SetUpMoneyCanvas();
    void SetUpRewardMoney();
    Sequence spawnNextObj();
    void burstAt(SceneObject& target);
    SceneObject* shown() const;
};

} // namespace brawn
