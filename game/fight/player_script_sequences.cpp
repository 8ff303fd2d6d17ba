#include "game/fight/player_script.h"
#include "platform/core/scene_object.h"
#include "platform/render/particle_effect.h"

namespace brawn {

// Each bar sequence moves its amount one step, waits one interval of real time, hands over to
// a fresh run and only then tests for its limit, so the fresh run's step is overridden by the
// limit and that run ends one interval later. A tap clears the running flag, which ends the
// sequence at its next cycle.

Sequence PlayerScript::InceraseStamina() {
    if (!refilling) {
        co_return;
    }
    staminaAmount += incStaminaAmount;
    followStaminaAmount = staminaAmount;
    UpdateAmount();
    if (staminaAmount > sweatBelow && sweatingPart && sweatingPart->isPlaying()) {
        stopSweatLoop();
    }
    co_await wait::realSeconds(1.0 / refillSpeed);
    startSequence(InceraseStamina());
    if (staminaAmount >= static_cast<float>(maxStamina)) {
        staminaAmount = followStaminaAmount = static_cast<float>(maxStamina);
        refilling = false;
        UpdateAmount();
    }
}

Sequence PlayerScript::DecreaseFollowStamina() {
    if (!followStamina) {
        co_return;
    }
    followStaminaAmount -= 1;
    UpdateAmount();
    co_await wait::realSeconds(1.0 / (refillSpeed * 5.0));
    startSequence(DecreaseFollowStamina());
    if (staminaAmount >= followStaminaAmount) {
        followStaminaAmount = staminaAmount;
        followStamina = false;
        UpdateAmount();
    }
}

Sequence PlayerScript::DecreaseStamina() {
    // Training taps may carry power past the maximum; every run cuts it back first.
    if (powerAmount > static_cast<float>(maxPower)) {
        powerAmount = static_cast<float>(maxPower);
    }
    if (!draining) {
        co_return;
    }
    powerAmount -= isTranning ? 2.0f : 1.0f;
    UpdateAmount();
    co_await wait::realSeconds(1.0 / (static_cast<double>(multiToRefill) * refillSpeed));
    startSequence(DecreaseStamina());
    if (powerAmount <= 0) {
        powerAmount = 0;
        draining = false;
        UpdateAmount();
    }
}

Sequence PlayerScript::EnemyPushing() {
    if (isUpgrading || isTatoo) {
        once = true;
        co_return;
    }
    if (gameState() != GameState::Play) {
        co_return;
    }
    point -= 1;
    co_await wait::realSeconds(1.0 / enemySpeed);
    // The fight is decided only here, once per push; taps may carry the score past either
    // end in between.
    if (point <= 0) {
        showBars(false);
        point = 50;
        startSequence(Lossing());
        IsResult = true;
    } else if (point >= 100) {
        showBars(false);
        point = 99;
        startSequence(Winning());
        IsResult = true;
    } else {
        startSequence(EnemyPushing());
    }
}

} // namespace brawn
