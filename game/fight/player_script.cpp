/*
 * Turns taps into score, stamina and power, and runs the timing behind the bars. onFirstFrame
 * takes limits and bar images from UiManager, which has to exist by then. TapTap charges the tap
 * and restarts the countdowns; onFrame advances them and starts a bar sequence when one runs out.
 * Over-power pauses the countdowns and keeps stamina full until its time is up. The limits belong
 * to UiManager's statics, and UpdateAmount copies them here again before redrawing.
 */
#include "game/fight/player_script.h"

#include "game/common/saturating_math.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "platform/core/program_statics.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/image.h"

namespace brawn {

namespace {
// The constant exists so that the reset is registered during static initialization.
const bool playerScriptStaticsRegistered =
    ProgramStatics::add([] { PlayerScript::overPowerAt = 0; });

// The power from which the bar takes its second colour: an amount, not a share of the maximum.
constexpr float powerColorThreshold = 70;
constexpr float tiredBelow = 40;
constexpr int overPowerLevelGap = 3;
constexpr int overPowerRaise = 20;

constexpr Color transparentWhite{1, 1, 1, 0};
} // namespace

GameState PlayerScript::gameState() {
    // Without a UiManager the state counts as Splash, so taps are ignored.
    return UiManager::Instance ? UiManager::Instance->StateOfGame() : GameState::Splash;
}

void PlayerScript::onFirstFrame() {
    UiManager& ui = *UiManager::Instance;
    // Slot 0 has to exist before it is assigned; this fighter replaces whatever it held.
    if (ui.allPlayers.empty()) {
        ui.allPlayers.emplace_back();
    }
    ui.allPlayers[0] = this;
    once = true;

    maxStamina = UiManager::maxStamina;
    multiToRefill = UiManager::multiToRefill;
    maxPower = UiManager::maxPower;
    incStaminaAmount = UiManager::incStaminaAmount;
    powerBarBg = ui.powerBarBg;
    powerBar = ui.powerBar;
    overpowerCloseAnim = ui.overpowerCloseAnim;
    overpowerOpenAnim = ui.overpowerOpenAnim;

    staminaAmount = followStaminaAmount = static_cast<float>(maxStamina);
    powerAmount = 0;

    startSequence(setMaterial());
    ChangePowerBarColor();
    ChangeMaterialColor();

    animRot = static_cast<float>(point) / 100.0f;
    if (!isTranning) {
        setAnimators("point", animRot);
        showBars(false);
    }

    const int level = LevelManager::LevelDisplay();
    // Level 1 gives 5 pushes a second, level 2 gives 8 and level 3 gives 11.
    enemySpeed = level < 2 ? 5.0f : 5.0f + 3.0f * static_cast<float>(level - 1);
}

void PlayerScript::TapTap() {
    // A decided fight is over for the finger too: a tap during the result sequence would still
    // cost stamina and fill the power bar, and could start an over-power that uses up the next
    // levels' chance of one.
    if (gameState() != GameState::Play || !isActiveAndEnabled() || (!isTranning && IsResult)) {
        return;
    }
    // A tap that comes before the punch it follows has landed waits for it (one at most);
    // more are not taken, as they would cost stamina and pay nothing.
    if (isTranning && punchInFlight()) {
        tapWaiting_ = true;
        return;
    }
    if (!isTranning && AudioManager::Instance) {
        AudioManager::Instance->MakeVibrate(VibrationType::Custom, 2);
    }
    // Only a tap that stamina can pay for in full lands. At a cost of 10, a tap at 15 lands and
    // leaves 5; the next one does not land but still takes the 5.
    if (staminaAmount >= staminaDecAmount) {
        HitSlap();
    }
    if (isOverPower) {
        return;
    }
    staminaAmount -= staminaDecAmount;
    // Returning here skips the countdown restart, so tapping while exhausted does not put off a
    // refill that is already counting down.
    if (staminaAmount <= 0) {
        staminaAmount = 0;
        return;
    }
    if (staminaAmount <= sweatBelow && sweatingPart && !sweatingPart->isPlaying()) {
        sweatingPart->loop = true;
        sweatingPart->play();
    }
    powerAmount += powerIncAmount;
    if (!isTranning && powerAmount >= static_cast<float>(maxPower)) {
        const int level = LevelManager::LevelDisplay();
        // If the last over-power started at level 4, level 6 is still refused and the bar is set
        // 10 below its maximum; level 7 is allowed.
        if (subtractSaturated(level, overPowerAt) < overPowerLevelGap) {
            powerAmount = static_cast<float>(maxPower - 10);
        } else {
            maxPower = addSaturated(maxPower, overPowerRaise);
            // The static has to be raised too, because UpdateAmount reads maxPower back from it.
            UiManager::maxPower = maxPower;
            isOverPower = true;
            powerAmount = static_cast<float>(maxPower);
            overPowerAt = level;
        }
    }
    restartCountdowns();
    UpdateAmount();
}

void PlayerScript::HitSlap() {
    if (isTranning) {
        startSequence(ChangeAnimToWarm());
    } else {
        point += pointIncAmount;
    }
}

void PlayerScript::restartCountdowns() {
    time = timeFollowStamina = timePower = 0;
    countStart = countFollowStamina = countPower = true;
    // A running bar sequence ends at its next cycle once its flag is clear.
    refilling = followStamina = draining = false;
    refillOnce = followStaminaOnce = drainOnce = true;
}

void PlayerScript::onFrame() {
    if (isUpgrading || isTatoo || !isActiveAndEnabled()) {
        return;
    }
    const float dt = engine().time().deltaTime();
    runCountdowns(dt);
    if (isOverPower) {
        timeOverPower += dt;
        OverPowerIsOn();
        if (timeOverPower >= overPowerTime) {
            OverPowerIsOff();
            isOverPower = false;
            timeOverPower = 0;
        }
    }
    // The second flag is cleared once the sequence starts, otherwise every frame with the first
    // flag set would start another.
    if (followStamina && followStaminaOnce) {
        startSequence(DecreaseFollowStamina());
        followStaminaOnce = false;
    }
    if (refilling && refillOnce) {
        startSequence(InceraseStamina());
        refillOnce = false;
    }
    if (draining && drainOnce) {
        startSequence(DecreaseStamina());
        drainOnce = false;
    }
    if (isTranning) {
        trainingFrame();
    } else {
        fightFrame();
    }
    ChangeMaterialColor();
}

void PlayerScript::runCountdowns(float dt) {
    // The timers keep their values during over-power and carry on from there afterwards.
    if (isOverPower) {
        return;
    }
    if (countStart) {
        time += dt;
        if (time >= timeToRefill) {
            countStart = false;
            refilling = true;
            time = 0;
        }
    }
    if (countFollowStamina) {
        timeFollowStamina += dt;
        // With timeToRefill at 1, the trailing bar starts after 0.5 seconds, the refill after 1
        // and the drain after multiToRefill seconds.
        if (timeFollowStamina >= timeToRefill * 0.5f) {
            countFollowStamina = false;
            followStamina = true;
            timeFollowStamina = 0;
        }
    }
    if (countPower) {
        timePower += dt;
        if (timePower >= timeToRefill * multiToRefill) {
            countPower = false;
            draining = true;
            timePower = 0;
        }
    }
}

void PlayerScript::OverPowerIsOn() {
    // This runs on every over-power frame; the check limits the swap to the frame that finds the
    // closed object still active.
    if (overpowerCloseAnim && overpowerCloseAnim->activeSelf()) {
        overpowerCloseAnim->setActive(false);
        if (overpowerOpenAnim) {
            overpowerOpenAnim->setActive(true);
        }
    }
    staminaAmount = static_cast<float>(maxStamina);
    UpdateAmount();
    stopSweatLoop();
}

void PlayerScript::OverPowerIsOff() {
    if (overpowerCloseAnim && !overpowerCloseAnim->activeSelf()) {
        overpowerCloseAnim->setActive(true);
        if (overpowerOpenAnim) {
            overpowerOpenAnim->setActive(false);
        }
    }
    powerAmount = 0;
    staminaAmount = static_cast<float>(maxStamina);
    UpdateAmount();
}

void PlayerScript::stopSweatLoop() {
    if (sweatingPart) {
        sweatingPart->loop = false;
    }
}

void PlayerScript::UpdateAmount() {
    maxStamina = UiManager::maxStamina;
    multiToRefill = UiManager::multiToRefill;
    maxPower = UiManager::maxPower;
    incStaminaAmount = UiManager::incStaminaAmount;
    if (staminaBar) {
        staminaBar->setFillAmount(staminaAmount / static_cast<float>(maxStamina));
    }
    if (followStaminaBar) {
        followStaminaBar->setFillAmount(followStaminaAmount / static_cast<float>(maxStamina));
    }
    if (powerBar) {
        powerBar->setFillAmount(powerAmount / static_cast<float>(maxPower));
    }
    ChangePowerBarColor();
}

void PlayerScript::ChangePowerBarColor() {
    const bool high = powerAmount >= powerColorThreshold;
    if (powerBar) {
        powerBar->setColor(high ? powerBarColor2 : powerBarColor1);
    }
    if (powerBarBg) {
        powerBarBg->setColor(powerAmount > 0 ? Color::white() : transparentWhite);
    }
}

void PlayerScript::ChangeMaterialColor() {
    const Color target = staminaAmount <= tiredBelow ? colorTiered : Color::white();
    // The tint moves by a share of the remaining difference, about 8% per frame at 60 frames a
    // second, so it fades in and out instead of jumping.
    const float factor = engine().time().deltaTime() * 5.0f;
    for (const std::shared_ptr<Material>& material : boyMaterial) {
        if (material) {
            material->setColor(math::lerp(material->color(), target, factor));
        }
    }
}

} // namespace brawn
