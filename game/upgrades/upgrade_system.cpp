/*
 * Sells Power and Stamina, grows the muscles and keeps the price labels and unlock buttons up to
 * date. A purchase raises UiManager's values, pays, stores the results and then calls SetUpUi(),
 * which reads the prices back from the store, so storing has to come first. When a Power purchase
 * reaches a muscle step, MuscleUp() runs as a timed sequence: it sets the target size and raises
 * isMusclesUp, and onFrame() then calls IncreaseMuscles() until the shown size meets the target.
 * The sequence goes by its waits alone and does not check that the growth is done.
 */
#include "game/upgrades/upgrade_system.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "game/camera/camera_system.h"
#include "game/common/amount_text.h"
#include "game/common/saturating_math.h"
#include "game/fight/player_script.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/tutorial.h"
#include "game/services/audio_manager.h"
#include "game/training/training_objects.h"
#include "platform/animation/animator.h"
#include "platform/core/program_statics.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brawn {

namespace {
// Puts the four statics back to the values their declarations give, so the two places have to
// change together.
const bool upgradeSystemStaticsRegistered = ProgramStatics::add([] {
    UpgradeSystem::upgradePowerCoin = 100;
    UpgradeSystem::upgradeStaminaCoin = 100;
    UpgradeSystem::power = 0;
    UpgradeSystem::stamina = 0;
});

constexpr int priceDefault = 100;
constexpr int priceStep = 100;
constexpr int powerStep = 20;
constexpr float refillStep = 0.01f;
constexpr int staminaStep = 20;
constexpr float staminaIncStep = 0.1f;
// Power maxima that are a multiple of this grow the muscles: 120, 180, 240 from 100.
constexpr int muscleUpEvery = 60;
constexpr int maxMuscle = 100;
// The muscles grow by a step 60 times a real second, whatever the frame rate.
constexpr float musclePerStep = 0.1f;
// At 0.1 a step this makes 6 points a second, so a growth of 10 takes about 1.7 seconds and fits
// in the first 2-second wait of MuscleUp().
constexpr double muscleStepInterval = 1.0 / 60;
// The "player" poses of the training fighter.
constexpr int muscleUpPose = 10;
constexpr int standingPose = 0;
// Labels of what the coins cannot buy yet are faded to this alpha.
constexpr float unaffordableAlpha = 0.7f;

// Prices and values sit on small badges: four figures, then shortened.
constexpr int badgeFigures = 4;

// A whole number prints without decimals, as 120.
std::string displayNumber(float value) {
    if (value == std::floor(value)) {
        return amountText(static_cast<long long>(value), badgeFigures);
    }
    std::ostringstream out;
    out << value;
    return out.str();
}

Tutorial* tutorialRunning() {
    Tutorial* tutorial = Tutorial::instance.get();
    return tutorial && !tutorial->isComplete ? tutorial : nullptr;
}

bool shown(const Ref<Text>& label) {
    return label && label->isActiveAndEnabled();
}

void setAlpha(Text& label, bool affordable) {
    Color c = label.color();
    c.a = affordable ? 1.0f : unaffordableAlpha;
    label.setColor(c);
}

// The button of a value label is on the label or one of its parents.
void followCoins(Text& label, int price) {
    const bool affordable = UiManager::TotalCoins() >= price;
    if (Button* button = label.object().getComponentInParent<Button>()) {
        button->setInteractable(affordable);
    }
    setAlpha(label, affordable);
}
} // namespace

const std::vector<Ref<PlayerScript>>& UpgradeSystem::fighters() {
    return UiManager::Instance->allPlayers;
}

void UpgradeSystem::onFirstFrame() {
    const int character = prefs().getInt(keys::CurrentPlayer, 0);
    blendShapeValue = storedAmount(keys::blendShapeOf(character), 0, 0, maxMuscle);
    // Shown size and target start equal, so nothing grows on load.
    blendShapeCurrentValue = static_cast<float>(blendShapeValue);
    isPlayerUnlocked.assign(playerUnlockBtn.size(), false);
    CheckIsPlayerAlreadyUnlocked();
}

// A flag missing from the store reads as locked. Ends in SetUpUi(), so this one call refreshes
// both flags and labels after a character is bought.
void UpgradeSystem::CheckIsPlayerAlreadyUnlocked() {
    isPlayerUnlocked.resize(playerUnlockBtn.size());
    for (std::size_t i = 0; i < isPlayerUnlocked.size(); ++i) {
        isPlayerUnlocked[i] = prefs().getInt(keys::unlockedPlayerOf(static_cast<int>(i)), 0) != 0;
    }
    if (!isPlayerUnlocked.empty()) {
        isPlayerUnlocked[0] = true;
    }
    SetUpUi();
}

void UpgradeSystem::SetUpUi() {
    power = static_cast<float>(UiManager::maxPower);
    stamina = static_cast<float>(UiManager::maxStamina);
    // Without a stored price the next purchase costs 100. A price that was raised but not stored
    // would fall back to the old one here.
    upgradePowerCoin = prefs().getInt(keys::UpgradePowerCoin, priceDefault);
    upgradeStaminaCoin = prefs().getInt(keys::UpgradeStaminaCoin, priceDefault);
    // The Power value list sets the number of panels; the other three lists need at least as many
    // labels, or at() raises.
    for (std::size_t i = 0; i < upgradePowerTxt.size(); ++i) {
        upgradeStaminaTxt.at(i)->setText(displayNumber(stamina));
        upgradePowerTxt[i]->setText(displayNumber(power));
        upgradePowerCoinTxt.at(i)->setText(amountText(upgradePowerCoin, badgeFigures));
        upgradeStaminaCoinTxt.at(i)->setText(amountText(upgradeStaminaCoin, badgeFigures));
    }
    for (std::size_t i = 0; i < playerUnlockCoinTxt.size() && i < playerUnlockCoin.size(); ++i) {
        if (playerUnlockCoinTxt[i]) {
            playerUnlockCoinTxt[i]->setText(amountText(playerUnlockCoin[i], badgeFigures));
        }
    }
}

void UpgradeSystem::onFrame() {
    CheckCoinvsPrice();
    // One frame may owe several steps: after 0.05 seconds, three are due. The flag is tested
    // before each, so the loop stops as soon as IncreaseMuscles() reaches the target.
    while (isMusclesUp && muscleSteps_.tick(engine().time().realtimeSinceStartup())) {
        IncreaseMuscles();
    }
}

void UpgradeSystem::CheckCoinvsPrice() {
    for (std::size_t i = 0; i < upgradePowerTxt.size(); ++i) {
        if (shown(upgradePowerTxt[i])) {
            followCoins(*upgradePowerTxt[i], upgradePowerCoin);
        }
        if (shown(upgradeStaminaTxt.at(i))) {
            followCoins(*upgradeStaminaTxt[i], upgradeStaminaCoin);
        }
    }
    const int coins = UiManager::TotalCoins();
    for (std::size_t i = 0; i < playerUnlockBtn.size() && i < isPlayerUnlocked.size(); ++i) {
        const Ref<SceneObject>& unlockButton = playerUnlockBtn[i];
        if (!unlockButton || !unlockButton->activeInHierarchy()) {
            continue;
        }
        const Ref<Text>& priceLabel = playerUnlockCoinTxt.at(i);
        if (isPlayerUnlocked[i]) {
            // Once hidden, the label no longer counts as shown, so this does not repeat on every
            // frame.
            if (shown(priceLabel)) {
                playerUnlockCoin.at(i) = 0;
                priceLabel->object().setActive(false);
            }
            continue;
        }
        const bool affordable = coins >= playerUnlockCoin.at(i);
        priceLabel->object().setActive(true);
        if (Button* button = unlockButton->getComponent<Button>()) {
            button->setInteractable(affordable);
        }
        setAlpha(*priceLabel, affordable);
    }
}

// With 250 coins, a price of 100 and a maximum of 100, a press leaves 150 coins, a price of 200
// and a maximum of 120. The old price is paid before the new one is set; the other way round would
// charge 200.
void UpgradeSystem::PowerUpgrade() {
    if (UiManager::TotalCoins() < upgradePowerCoin) {
        return;
    }
    UiManager::multiToRefill += refillStep;
    UiManager::maxPower = addSaturated(UiManager::maxPower, powerStep);
    UiManager::TotalCoins(subtractSaturated(UiManager::TotalCoins(), upgradePowerCoin));
    UiManager::Instance->SetCoinTextPlayArea(UiManager::TotalCoins(), 1.0f);
    upgradePowerCoin = addSaturated(upgradePowerCoin, priceStep);
    prefs().setInt(keys::UpgradePowerCoin, upgradePowerCoin);
    prefs().setInt(keys::MaxPower, UiManager::maxPower);
    prefs().setFloat(keys::MultiToRefill, UiManager::multiToRefill);
    SetUpUi();
    for (const Ref<PlayerScript>& fighter : fighters()) {
        if (fighter && fighter->object().activeInHierarchy()) {
            fighter->UpdateAmount();
        }
    }
    if (UiManager::maxPower % muscleUpEvery == 0) {
        startSequence(MuscleUp());
    }
}

void UpgradeSystem::StaminaUpgrade() {
    if (UiManager::TotalCoins() < upgradeStaminaCoin) {
        return;
    }
    UiManager::maxStamina = addSaturated(UiManager::maxStamina, staminaStep);
    UiManager::incStaminaAmount += staminaIncStep;
    trainingMain->breakReached += 1;
    UiManager::TotalCoins(subtractSaturated(UiManager::TotalCoins(), upgradeStaminaCoin));
    UiManager::Instance->SetCoinTextPlayArea(UiManager::TotalCoins(), 0.0f);
    upgradeStaminaCoin = addSaturated(upgradeStaminaCoin, priceStep);
    prefs().setInt(keys::UpgradeStaminaCoin, upgradeStaminaCoin);
    prefs().setInt(keys::MaxStamina, UiManager::maxStamina);
    prefs().setFloat(keys::IncStaminaAmount, UiManager::incStaminaAmount);
    SetUpUi();
    for (const Ref<PlayerScript>& fighter : fighters()) {
        if (fighter && fighter->object().activeInHierarchy()) {
            // Fills stamina up to the new maximum, and does so before UpdateAmount(). When the
            // maximum goes from 100 to 120, an active fighter gets 120 whatever it had left.
            fighter->staminaAmount = static_cast<float>(UiManager::maxStamina);
            fighter->UpdateAmount();
        }
    }
}

// Waits 7.5 real seconds in all (2, 4 and 1.5) while frames go on, with the tap input object off
// throughout. What is hidden at the start is shown again after the last wait, so a new step that
// hides something needs its counterpart there.
Sequence UpgradeSystem::MuscleUp() {
    if (Tutorial* tutorial = tutorialRunning()) {
        tutorial->tutoHand->setActive(false);
        ++tutorial->curTuto;
    }
    UiManager::Instance->TapInputBtn->setActive(false);
    isMusclesUp = true;
    // The clock starts now, so time before the growth does not count as steps.
    muscleSteps_ = StepClock(engine().time().realtimeSinceStartup(), muscleStepInterval);
    const int character = prefs().getInt(keys::CurrentPlayer, 0);
    const int stored = storedAmount(keys::blendShapeOf(character), 0, 0, maxMuscle);
    if (stored != blendShapeValue) {
        // The character changed since the panels were set up: grow from its own size, so one
        // character's muscles are never stored under another.
        blendShapeValue = stored;
        blendShapeCurrentValue = static_cast<float>(stored);
    }
    // Stops at 100: a size of 95 plus 10 gives 100. It is stored before the growth is shown, so a
    // reload midway keeps the new size.
    blendShapeValue = std::min(blendShapeValue + muscleIncreaseAmount, maxMuscle);
    prefs().setInt(keys::blendShapeOf(character), blendShapeValue);
    // Holds on to the bars themselves, since a character switch gives the fighter other ones;
    // those hidden here are those shown again later.
    const Ref<SceneObject> bars = fighters().at(0)->BarBg;
    bars->setActive(false);
    trainingUi->setActive(false);
    muscleUpUi->setActive(true);
    trainingCamSys->changeCam = true;
    trainingCamSys->nextCam = trainingCamSys->muscleUpCam;
    trainingCamSys->playerTrainAnim->setInteger("player", muscleUpPose);
    trainingMain->DisableObject();
    co_await wait::realSeconds(2);

    if (muscleUpPart) {
        muscleUpPart->play();
    }
    if (AudioManager::Instance) {
        AudioManager::Instance->PlayTrivialSounds(AudioManager::Instance->musclesUp.get());
    }
    co_await wait::realSeconds(4);

    // The camera is sent back first and gets 1.5 seconds before the training objects and screen
    // return.
    trainingCamSys->nextCam = trainingCamSys->trainingCam;
    trainingCamSys->changeCam = true;
    co_await wait::realSeconds(1.5);

    trainingMain->EnableObject();
    trainingCamSys->playerTrainAnim->setInteger("player", standingPose);
    trainingUi->setActive(true);
    muscleUpUi->setActive(false);
    if (bars) {
        bars->setActive(true);
    }
    UiManager::Instance->TapInputBtn->setActive(true);
    // Asked again rather than kept from the start, as the tutorial may have ended during the
    // waits.
    if (Tutorial* tutorial = tutorialRunning()) {
        // The step is stored only now, so a reload during the growth loses it.
        tutorial->tutoHand->setActive(true);
        prefs().setInt(keys::Tutorial, tutorial->curTuto);
    }
}

void UpgradeSystem::IncreaseMuscles() {
    blendShapeCurrentValue += musclePerStep;
    // Steps of 0.1 may not land on the target exactly in floating point, so the shown size is set
    // to it before the weights are written. Clearing the flag ends the loop in onFrame().
    if (blendShapeCurrentValue >= static_cast<float>(blendShapeValue)) {
        blendShapeCurrentValue = static_cast<float>(blendShapeValue);
        isMusclesUp = false;
    }
    for (const Ref<SkinnedMeshRenderer>& body : blendShapes) {
        // A body without a muscle shape has nothing to grow.
        if (body && body->blendShapeCount() > 0) {
            body->setBlendShapeWeight(0, blendShapeCurrentValue);
        }
    }
}

} // namespace brawn
