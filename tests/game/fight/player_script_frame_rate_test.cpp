#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/prefs/preference_store.h"

#include "fight_fixture.h"

namespace brawn {
namespace {

using test::FramePattern;
using test::GameHarness;

double longest(const std::vector<double>& frames) {
    return *std::max_element(frames.begin(), frames.end());
}

// A fight as a player plays it: the level, the upgrades bought and the taps (bursts of `burst`
// taps `every` seconds apart and a rest, placed at the same real times at every frame rate),
// and who wins it. Fights of several seconds, so that 5 % is more than a frame.
struct Scenario {
    const char* name;
    int level;
    int staminaUpgrades;
    int burst;
    double every;
    double rest;
    bool won;
};

const Scenario scenarios[] = {
    // Two bursts at 3 taps a second: the opponent wins back most of the first while the tank
    // refills.
    {"LevelSevenWonInTwoSlowBursts", 7, 0, 5, 1.0 / 3, 1.6, true},
    {"LevelNineLostToSlowBursts", 9, 0, 5, 1.0 / 3, 1.6, false},
    {"LevelThirtyLostAfterTheFirstBurst", 30, 0, 10, 0.1, 0.6, false},
};

struct Outcome {
    bool won = false;
    double seconds = 0;
};

// One fight on a fresh launch; nothing if it was not decided within a minute.
std::optional<Outcome> fight(const std::vector<double>& frames, const Scenario& s) {
    GameHarness game;
    game.setFrameTimes(frames);
    game.prefs().setInt(keys::MaxStamina, 100 + 20 * s.staminaUpgrades);
    game.prefs().setFloat(keys::IncStaminaAmount,
                          1.0f + 0.1f * static_cast<float>(s.staminaUpgrades));
    // Over-power is spent, so it cannot come in the way.
    PlayerScript::overPowerAt = s.level;
    test::enterFightIn(game, s.level);
    if (::testing::Test::HasFatalFailure()) {
        return std::nullopt;
    }
    EXPECT_FLOAT_EQ(test::fighterOf(game).enemySpeed,
                    5.0f + 3.0f * static_cast<float>(std::max(s.level, 1) - 1));
    const std::vector<double> taps = test::bursts(s.burst, s.every, s.rest, 60);
    const std::optional<double> seconds = test::playUntilDecided(game, taps, 60);
    if (!seconds) {
        return std::nullopt;
    }
    return Outcome{test::fighterOf(game).point == 99, *seconds};
}

class FightFrameRateTest : public ::testing::TestWithParam<FramePattern> {};

TEST_P(FightFrameRateTest, TheSameTappingGivesTheSameWinnerAtTheSameTime) {
    // Each fight at 60 frames a second, once for all frame rates.
    static std::map<std::string, std::optional<Outcome>> reference;
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        if (!reference.contains(s.name)) {
            reference[s.name] = fight({1.0 / 60}, s);
        }
        const std::optional<Outcome>& expected = reference[s.name];
        ASSERT_TRUE(expected) << "undecided at 60 fps";
        const std::optional<Outcome> got = fight(GetParam().frames, s);
        ASSERT_TRUE(got) << "undecided";
        EXPECT_EQ(expected->won, s.won);
        EXPECT_EQ(got->won, expected->won);
        // A decision is seen at the end of its frame: a short fight at a low rate may end up to
        // a frame later.
        EXPECT_NEAR(got->seconds, expected->seconds,
                    std::max(0.05 * expected->seconds, longest(GetParam().frames)));
    }
}

// The bars move at their rates: the power drain at multiToRefill x refillSpeed a second (so a
// Power upgrade drains faster) and the refill at incStaminaAmount x refillSpeed.
struct BarRates {
    float multiToRefill;
    int staminaUpgrades;
};

TEST_P(FightFrameRateTest, TheBarsMoveAtTheirRatesWhateverTheFrames) {
    const std::vector<double>& frames = GetParam().frames;
    std::vector<double> drains;
    for (const BarRates c : {BarRates{1.1f, 0}, BarRates{1.3f, 5}}) {
        SCOPED_TRACE(c.multiToRefill);
        GameHarness game;
        game.setFrameTimes(frames);
        game.prefs().setFloat(keys::MultiToRefill, c.multiToRefill);
        game.prefs().setInt(keys::MaxStamina, 100 + 20 * c.staminaUpgrades);
        game.prefs().setFloat(keys::IncStaminaAmount,
                              1.0f + 0.1f * static_cast<float>(c.staminaUpgrades));
        test::enterFightIn(game, 1);
        PlayerScript& f = test::fighterOf(game);
        // Rates slow enough to time to a few percent on every frame pattern, yet above the
        // slowest frame rates, so that a frame still takes several steps; a point a tap, so
        // that the taps do not decide the fight.
        f.pointIncAmount = 1;
        f.staminaDecAmount = 10;
        f.powerIncAmount = 10;
        f.refillSpeed = 60;
        const double perSecond = f.refillSpeed;
        const float full = f.staminaAmount;
        for (int i = 0; i < 9; ++i) {
            game.click("TapButton");
            game.harness().frame();
        }
        ASSERT_FLOAT_EQ(f.powerAmount, 90);

        // The real time each bar takes from its first step to its limit.
        std::optional<double> drainStart, drainEnd, refillStart, refillEnd;
        const float tapped = f.staminaAmount;
        const double end = test::realNowOf(game) + 6;
        while (test::realNowOf(game) < end && !(drainEnd && refillEnd)) {
            game.harness().frame();
            const double now = test::realNowOf(game);
            if (!drainStart && f.powerAmount < 90) {
                drainStart = now;
            }
            if (drainStart && !drainEnd && f.powerAmount <= 0) {
                drainEnd = now;
            }
            if (!refillStart && f.staminaAmount > tapped) {
                refillStart = now;
            }
            if (refillStart && !refillEnd && f.staminaAmount >= full) {
                refillEnd = now;
            }
        }
        ASSERT_TRUE(drainEnd && refillEnd);
        const double slack = longest(frames);
        const double drain = *drainEnd - *drainStart;
        EXPECT_NEAR(drain, 89 / (c.multiToRefill * perSecond), 0.05 * drain + slack);
        const float inc = f.incStaminaAmount;
        EXPECT_NEAR(*refillEnd - *refillStart, (std::ceil((full - tapped) / inc) - 1) / perSecond,
                    0.05 * (*refillEnd - *refillStart) + slack);
        drains.push_back(drain);
    }
    EXPECT_LT(drains[1], drains[0] * 0.9) << "the Power upgrade drains faster";
}

// The opponent pushes 3 times a second more with every level, beyond the frame rate too, so
// no two consecutive levels play the same (those that rounded to the same number of frames
// between pushes, and those past one push a frame, among them). One fight plays the push of
// each level in turn.
TEST_P(FightFrameRateTest, EveryLevelPushesHarderThanTheOneBefore) {
    GameHarness game;
    game.setFrameTimes(GetParam().frames);
    test::enterFightIn(game, 1);
    PlayerScript& f = test::fighterOf(game);
    int before = 0;
    for (int level : {5, 6, 7, 8, 9, 10, 11, 19, 20, 21, 25}) {
        SCOPED_TRACE(level);
        f.enemySpeed = 5.0f + 3.0f * static_cast<float>(level - 1);
        // The new rate applies from the next push on.
        const int settled = f.point;
        ASSERT_TRUE(game.runUntil([&] { return f.point < settled; }, 1.0));
        f.point = 99;
        const double start = test::realNowOf(game);
        game.run(0.6);
        const double elapsed = test::realNowOf(game) - start;
        ASSERT_FALSE(f.IsResult);
        const int pushes = 99 - f.point;
        EXPECT_NEAR(pushes, std::floor(elapsed * f.enemySpeed), 1);
        EXPECT_GT(pushes, before);
        before = pushes;
        f.point = 50;
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FightFrameRateTest, ::testing::ValuesIn(test::framePatterns()),
                         test::patternName);

} // namespace
} // namespace brawn
