#include "game/fight/player_script.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/render/particle_effect.h"
#include "platform/time/step_clock.h"

namespace brawn {

// A bar sequence moves its amount one step at once and then one step per interval of real
// time. At each interval the next cycle steps first and the stop test follows, so when the
// test passes it overrides that step with the limit and clears the running flag, and the cycle
// after that ends. A tap clears the running flag, which ends the sequence at its next cycle.
// A frame longer than the interval runs every cycle that fell due in it, so the bars move at
// their rates whatever the frame rate.
Sequence PlayerScript::barSequence(std::function<bool()> cycle, std::function<double()> interval,
                                   std::function<void()> stopTest) {
    if (!cycle()) {
        co_return;
    }
    StepClock cycles(realNow(), interval());
    for (;;) {
        co_await wait::realSeconds(cycles.untilNext(realNow()));
        while (cycles.tick(realNow())) {
            const bool ran = cycle();
            cycles.setInterval(interval());
            stopTest();
            if (!ran) {
                co_return;
            }
        }
    }
}

Sequence PlayerScript::InceraseStamina() {
    return barSequence(
        [this] {
            if (!refilling) {
                return false;
            }
            staminaAmount += incStaminaAmount;
            followStaminaAmount = staminaAmount;
            UpdateAmount();
            if (staminaAmount > sweatBelow && sweatingPart && sweatingPart->isPlaying()) {
                stopSweatLoop();
            }
            return true;
        },
        [this] { return 1.0 / refillSpeed; },
        [this] {
            if (staminaAmount >= static_cast<float>(maxStamina)) {
                staminaAmount = followStaminaAmount = static_cast<float>(maxStamina);
                refilling = false;
                UpdateAmount();
            }
        });
}

Sequence PlayerScript::DecreaseFollowStamina() {
    return barSequence(
        [this] {
            if (!followStamina) {
                return false;
            }
            followStaminaAmount -= 1;
            UpdateAmount();
            return true;
        },
        [this] { return 1.0 / (refillSpeed * 5.0); },
        [this] {
            if (staminaAmount >= followStaminaAmount) {
                followStaminaAmount = staminaAmount;
                followStamina = false;
                UpdateAmount();
            }
        });
}

Sequence PlayerScript::DecreaseStamina() {
    return barSequence(
        [this] {
            // Training taps may carry power past the maximum; every cycle cuts it back first.
            if (powerAmount > static_cast<float>(maxPower)) {
                powerAmount = static_cast<float>(maxPower);
            }
            if (!draining) {
                return false;
            }
            powerAmount -= isTranning ? 2.0f : 1.0f;
            UpdateAmount();
            return true;
        },
        [this] { return 1.0 / (static_cast<double>(multiToRefill) * refillSpeed); },
        [this] {
            if (powerAmount <= 0) {
                powerAmount = 0;
                draining = false;
                UpdateAmount();
            }
        });
}

// The opponent pushes once at once and then once per interval of real time; after each
// interval the fight is decided before the next push, so no push follows the decision. Frames
// longer than the interval take every push that fell due in them, each with its decision.
Sequence PlayerScript::EnemyPushing() {
    if (!push()) {
        co_return;
    }
    StepClock pushes(realNow(), 1.0 / enemySpeed);
    for (;;) {
        co_await wait::realSeconds(pushes.untilNext(realNow()));
        while (pushes.tick(realNow())) {
            if (decide() || !push()) {
                co_return;
            }
            pushes.setInterval(1.0 / enemySpeed);
        }
    }
}

bool PlayerScript::push() {
    if (isUpgrading || isTatoo) {
        once = true;
        return false;
    }
    if (gameState() != GameState::Play) {
        return false;
    }
    point -= 1;
    return true;
}

bool PlayerScript::decide() {
    // Taps may carry the score past either end between two pushes; only here is it decided.
    if (point <= 0) {
        showBars(false);
        point = 50;
        startSequence(Lossing());
    } else if (point >= 100) {
        showBars(false);
        point = 99;
        startSequence(Winning());
    } else {
        return false;
    }
    IsResult = true;
    return true;
}

double PlayerScript::realNow() const {
    return engine().time().realtimeSinceStartup();
}

} // namespace brawn
