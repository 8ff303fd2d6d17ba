#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/step_clock.h"

namespace brawn {

class CameraSystem;
class ParticleEffect;
class PlayerScript;
class SceneObject;
class SkinnedMeshRenderer;
class Text;
class TrainingObjects;

// The Power and Stamina purchases of training. Each purchase raises the fighter values the
// fight uses, stores them and raises its own price; a Stamina purchase also lets the shown
// target take more damage, and every third Power purchase grows the current character's
// muscles in a short staged sequence with its own camera shot. It also keeps the character
// unlock buttons in step with the coin total. It sits on the level manager's object.
class UpgradeSystem : public Component {
public:
    // The prices of the next purchases; they outlive a reload and are refreshed from the store.
    static inline int upgradePowerCoin = 100;
    static inline int upgradeStaminaCoin = 100;
    // The maxima the panels show, copied from UiManager when the panels are set up.
    static inline float power = 0;
    static inline float stamina = 0;

    // The mode camera that flies to the muscle-up view and back.
    Ref<CameraSystem> trainingCamSys;
    Ref<SceneObject> trainingUi;
    // Shown instead of the training screen while the muscles grow.
    Ref<SceneObject> muscleUpUi;
    // Muscle points (of 100) each growth adds.
    int muscleIncreaseAmount = 10;
    // The current character's bodies, whose blend shape 0 is the muscle size; set by the roster.
    std::vector<Ref<SkinnedMeshRenderer>> blendShapes;
    Ref<ParticleEffect> muscleUpPart;
    // Per upgrade panel i: the Power value, the Stamina value, the Power price and the Stamina
    // price. The value labels sit on their upgrade buttons.
    std::vector<Ref<Text>> upgradePowerTxt;
    std::vector<Ref<Text>> upgradeStaminaTxt;
    std::vector<Ref<Text>> upgradePowerCoinTxt;
    std::vector<Ref<Text>> upgradeStaminaCoinTxt;
    // The shown muscle value is on its way to blendShapeValue.
    bool isMusclesUp = false;
    // The current character's muscle size (0 to 100), and the size shown now.
    int blendShapeValue = 0;
    float blendShapeCurrentValue = 0;
    Ref<TrainingObjects> trainingMain;
    // One unlock button per character in character order, its price label and its price.
    std::vector<Ref<SceneObject>> playerUnlockBtn;
    std::vector<Ref<Text>> playerUnlockCoinTxt;
    std::vector<int> playerUnlockCoin;
    // Which characters are unlocked; character 0 always is.
    std::vector<bool> isPlayerUnlocked;

    // Bound to the Power and Stamina upgrade buttons; too few coins does nothing.
    void PowerUpgrade();
    void StaminaUpgrade();
    // Reads the unlocked flags from the store and sets up the panels again.
    void CheckIsPlayerAlreadyUnlocked();

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    // The fighters that receive taps: UiManager's list, read when used, since each fighter
    // takes its place there at its own first frame.
    static const std::vector<Ref<PlayerScript>>& fighters();

    void SetUpUi();
    void CheckCoinvsPrice();
    void IncreaseMuscles();
    Sequence MuscleUp();

    // Paces the growth while the muscles grow.
    StepClock muscleSteps_{0, 0};
};

} // namespace brawn
