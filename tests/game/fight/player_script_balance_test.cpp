#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"

#include "fight_fixture.h"

namespace brawn {
namespace {

// The fights as the content tunes them, at every frame rate. A full tank is five taps; it comes
// back 1 s after the last counted tap and fills in under half a second, so a player who taps in
// full-tank bursts waits 1.5 s between them.
constexpr int tank = 5;
constexpr double burstRest = 1.5;

struct Tapping {
    const char* name;
    double tapsPerSecond;
    bool continuous;
};

// Tap times from now: without a pause, or in bursts that empty a tank of `tankTaps`.
std::vector<double> tapsOf(const Tapping& t, double seconds, int tankTaps = tank) {
    return t.continuous ? test::bursts(1, 0, 1.0 / t.tapsPerSecond, seconds)
                        : test::bursts(tankTaps, 1.0 / t.tapsPerSecond, burstRest, seconds);
}

class PlayerScriptBalanceTest : public test::FightFixture,
                                public ::testing::WithParamInterface<test::FramePattern> {
protected:
    void SetUp() override { game.setFrameTimes(GetParam().frames); }

    void storeUpgrades(int stamina, int power = 0) {
        game.prefs().setInt(keys::MaxStamina, 100 + 20 * stamina);
        game.prefs().setFloat(keys::IncStaminaAmount, 1.0f + 0.1f * static_cast<float>(stamina));
        game.prefs().setInt(keys::MaxPower, 100 + 20 * power);
        game.prefs().setFloat(keys::MultiToRefill, 1.1f + 0.01f * static_cast<float>(power));
    }
    // Taps from the start of play until the fight is decided or `seconds` have passed; the
    // seconds to a won decision, or nothing.
    std::optional<double> win(const Tapping& t, double seconds, int tankTaps = tank) {
        const auto decided = test::playUntilDecided(game, tapsOf(t, seconds, tankTaps), seconds);
        return decided && fighter().point == 99 ? decided : std::nullopt;
    }
    // A fresh launch on the stored progress, into the fight at `level`, with over-power last
    // started at `overPowerAt`.
    void nextFight(int level, int overPowerAt = 0) {
        game.relaunch();
        PlayerScript::overPowerAt = overPowerAt;
        enterFight(level);
    }
};

TEST_P(PlayerScriptBalanceTest, EveryWayOfTappingWinsTheFirstLevelWithinThirtySeconds) {
    const Tapping ways[] = {
        {"Continuous3", 3, true},   {"Continuous5", 5, true}, {"Continuous8", 8, true},
        {"Continuous12", 12, true}, {"Bursts3", 3, false},    {"Bursts5", 5, false},
        {"Bursts8", 8, false},      {"Bursts12", 12, false},
    };
    for (const Tapping& t : ways) {
        SCOPED_TRACE(t.name);
        nextFight(1);
        EXPECT_TRUE(win(t, 30.0));
    }
}

TEST_P(PlayerScriptBalanceTest, BurstsAtEightTapsASecondWinLevelsTwoToFourWithoutUpgrades) {
    for (int level = 2; level <= 4; ++level) {
        SCOPED_TRACE(level);
        nextFight(level);
        EXPECT_TRUE(win({"Bursts8", 8, false}, 30.0));
    }
}

// Every Stamina upgrade adds a tap to the tank; higher levels need more of them.
struct Need {
    int level;
    int stamina;
    bool won;
};

TEST_P(PlayerScriptBalanceTest, HigherLevelsNeedABiggerTank) {
    const Need needs[] = {{20, 0, false}, {20, 1, true},  {25, 1, false},
                          {25, 2, true},  {30, 3, false}, {30, 4, true}};
    for (const Need& n : needs) {
        SCOPED_TRACE("level " + std::to_string(n.level) + ", " + std::to_string(n.stamina) +
                     " Stamina upgrades");
        storeUpgrades(n.stamina);
        // Over-power spent, so only the tank counts.
        nextFight(n.level, n.level);
        EXPECT_EQ(win({"Bursts8", 8, false}, 20.0, tank + n.stamina).has_value(), n.won);
    }
}

// Over-power is a reward for a big tank: a burst fills the power bar only from 18 taps, and
// every Power upgrade makes the bar bigger.
struct OverPowerNeed {
    int stamina;
    int power;
    bool starts;
};

TEST_P(PlayerScriptBalanceTest, OnlyABigTankReachesOverPower) {
    const OverPowerNeed needs[] = {{12, 0, false}, {13, 0, true}, {13, 1, false}};
    for (const OverPowerNeed& n : needs) {
        SCOPED_TRACE(std::to_string(n.stamina) + " Stamina, " + std::to_string(n.power) +
                     " Power upgrades");
        storeUpgrades(n.stamina, n.power);
        nextFight(3);
        // One burst that empties the tank, at a pace the score cannot decide before its end.
        fighter().pointIncAmount = 1;
        test::playUntilDecided(game, test::bursts(tank + n.stamina, 0.125, 10, 3.0), 3.0);
        EXPECT_EQ(fighter().isOverPower, n.starts);
    }
}

TEST_P(PlayerScriptBalanceTest, NotTappingLosesEveryLevel) {
    enterFight(6);
    ASSERT_TRUE(runUntil([&] { return fighter().IsResult; }, 11.0));
    EXPECT_EQ(fighter().point, 50) << "lost";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PlayerScriptBalanceTest,
                         ::testing::ValuesIn(test::someFramePatterns()), test::patternName);

} // namespace
} // namespace brawn
