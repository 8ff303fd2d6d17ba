#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"

#include "fight_fixture.h"

namespace brawn {
namespace {

// The fights as the content tunes them, played the way a player taps: ten quick taps 1/12 s
// apart and a breather of 0.6 s, at every frame rate.
class PlayerScriptBalanceTest : public test::FightFixture,
                                public ::testing::WithParamInterface<test::FramePattern> {
protected:
    void SetUp() override { game.setFrameTimes(GetParam().frames); }

    // Taps in bursts until the fight is decided or `seconds` have passed; true if it was won.
    bool winByBursts(double seconds) {
        return test::playUntilDecided(game, test::bursts(10, 1.0 / 12, 0.6, seconds), seconds) &&
               fighter().point == 99;
    }
    void storeStaminaUpgrades(int count) {
        game.prefs().setInt(keys::MaxStamina, 100 + 20 * count);
        game.prefs().setFloat(keys::IncStaminaAmount, 1.0f + 0.1f * static_cast<float>(count));
    }
};

TEST_P(PlayerScriptBalanceTest, BurstsWinTheFirstLevelWithinTenSeconds) {
    enterFight(1);
    const double start = realNow();
    ASSERT_TRUE(winByBursts(10.0));
    EXPECT_LT(realNow() - start, 10.0);
}

TEST_P(PlayerScriptBalanceTest, LevelFourHoldsOutAgainstBurstsUntilTheStaminaIsUpgraded) {
    // Over-power was spent at level 3.
    PlayerScript::overPowerAt = 3;
    enterFight(4);
    EXPECT_FALSE(winByBursts(20.0));

    storeStaminaUpgrades(4);
    UiManager::Instance->RestartGame();
    game.frames(2);
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 5.0));
    game.frames(1);
    EXPECT_TRUE(winByBursts(20.0));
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
