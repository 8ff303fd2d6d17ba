/*
 * Plays the game on preference values that normal play would not write, to show that it neither
 * raises errors nor corrupts what it stores. Each case puts one value in the store, relaunches so
 * that the launch itself reads it, and plays a training and fight loop. A predicate then checks
 * the store, and a second relaunch and loop prove that what the first round saved can be played on
 * too.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/tutorial.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

using test::GameHarness;

// The two ends of int are where one more addition or subtraction would overflow.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// A value that a damaged or edited store may hold but play never writes, and what must hold
// after the game has played on it (beyond playing at all).
struct BadValue {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as gtest demands.
    const char* name;
    const char* key;
    int value;
    // A plain function pointer, so a lambda given here cannot capture anything; it judges by the
    // store alone.
    bool (*holds)(const PreferenceStore& store);
};

// For cases where the game may correct or overwrite the value: playing on without errors is the
// whole demand.
bool anything(const PreferenceStore&) {
    return true;
}

class StoredValuesTest : public ::testing::TestWithParam<BadValue> {
protected:
    StoredValuesTest() { Log::setQuiet(true); }
    // The quiet setting is static and would carry over to the tests that follow in the same
    // process.
    ~StoredValuesTest() override { Log::setQuiet(false); }

    // Trains with taps, buys both upgrades, and fights a while: every reader of the store and
    // every sum made of stored values runs.
    void playTheLoop() {
        game.frames(3);
        ASSERT_EQ(LevelManager::Instance->ThisLevel->name(), "Training");
        // The frames between taps let each one take effect before the next; the taps also run the
        // punch rewards and stamina sums.
        for (int i = 0; i < 30; ++i) {
            game.click("TapButton");
            game.frames(8);
        }
        // The power purchase may start the muscle growth, which hides the training screen.
        game.click("StaminaUpgrade");
        game.click("PowerUpgrade");
        // Gives a muscle growth time to end, so that the Fight button can be clicked again.
        game.run(8.0);
        game.click("Fight");
        game.run(0.1);
        ASSERT_EQ(LevelManager::Instance->ThisLevel->name().rfind("LEVEL_", 0), 0u);
        // The limit of 4 s leaves room for the countdown of 3 s.
        ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 4.0))
            << "the fight never started";
        for (int i = 0; i < 60; ++i) {
            game.click("TapButton");
            game.frames(4);
        }
        // The engine counts errors while the loop goes on, so they show up only in this total.
        EXPECT_EQ(game.engine().errorCount(), 0);
    }

    GameHarness game;
};

TEST_P(StoredValuesTest, TheGamePlaysOnAndKeepsPlayingAfterARelaunch) {
    const BadValue& bad = GetParam();
    // Written before the relaunch, because the harness has already launched once on an untouched
    // store.
    game.prefs().setInt(bad.key, bad.value);
    game.relaunch();
    playTheLoop();
    EXPECT_TRUE(bad.holds(game.prefs())) << bad.key << " = " << game.prefs().getInt(bad.key, 0);
    game.relaunch();
    playTheLoop();
    EXPECT_TRUE(bad.holds(game.prefs())) << bad.key << " = " << game.prefs().getInt(bad.key, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValuesTest,
    ::testing::Values(
        BadValue{"NegativeTutorialStep", keys::Tutorial, -3, anything},
        BadValue{"TutorialStepAtTheBottom", keys::Tutorial, intMin, anything},
        BadValue{"LevelPastTheList", keys::Level, 99, anything},
        BadValue{"NegativeLevel", keys::Level, -1, anything},
        BadValue{"CharacterPastTheRoster", keys::CurrentPlayer, 3, anything},
        BadValue{"NegativeCharacter", keys::CurrentPlayer, intMin, anything},
        // Coins at the top stay there: hits and the win neither wrap nor lose them.
        BadValue{"CoinsAtTheTop", keys::Coins, intMax,
                 [](const PreferenceStore& s) { return s.getInt(keys::Coins, 0) > 0; }},
        BadValue{"CoinsAtTheBottom", keys::Coins, intMin,
                 [](const PreferenceStore& s) { return s.getInt(keys::Coins, 0) < 0; }},
        BadValue{"MaxPowerAtTheTop", keys::MaxPower, intMax,
                 [](const PreferenceStore& s) { return s.getInt(keys::MaxPower, 0) > 0; }},
        BadValue{"MaxPowerAtTheBottom", keys::MaxPower, intMin, anything},
        BadValue{"MaxStaminaAtTheTop", keys::MaxStamina, intMax,
                 [](const PreferenceStore& s) { return s.getInt(keys::MaxStamina, 0) > 0; }},
        BadValue{"MaxStaminaAtTheBottom", keys::MaxStamina, intMin, anything},
        BadValue{
            "PowerPriceAtTheTop", keys::UpgradePowerCoin, intMax,
            [](const PreferenceStore& s) { return s.getInt(keys::UpgradePowerCoin, 0) == intMax; }},
        BadValue{"PowerPriceAtTheBottom", keys::UpgradePowerCoin, intMin, anything},
        BadValue{"StaminaPriceAtTheBottom", keys::UpgradeStaminaCoin, intMin, anything},
        BadValue{"PunchRewardAtTheTop", keys::PunchMoneyReward, intMax,
                 [](const PreferenceStore& s) {
                     // The price of a wrapped sum is its sign: 100 coins plus a reward of
                     // 2147483647 would wrap to -2147483549. Coins above zero therefore show that
                     // the sum was held at the top, and the reward itself must not have moved.
                     return s.getInt(keys::PunchMoneyReward, 0) == intMax &&
                            s.getInt(keys::Coins, 0) > 0;
                 }},
        BadValue{"PunchRewardAtTheBottom", keys::PunchMoneyReward, intMin, anything},
        BadValue{"LaunchCountAtTheTop", keys::GameCounter, intMax,
                 [](const PreferenceStore& s) { return s.getInt(keys::GameCounter, 0) == intMax; }},
        BadValue{"MusclesAtTheTop", "blendShape0", intMax, anything}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brawn
