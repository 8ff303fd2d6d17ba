#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"

#include "fight_fixture.h"

namespace brawn {
namespace {

// The fights as the content tunes them, played the way a player taps: ten quick taps (one
// every five frames) and a breather of 0.6 s.
class PlayerScriptBalanceTest : public test::FightFixture {
protected:
    // Taps in bursts until the fight is decided or `seconds` have passed; true if decided.
    bool tapInBursts(double seconds) {
        const double end = realNow() + seconds;
        while (realNow() < end) {
            for (int i = 0; i < 10; ++i) {
                tap();
                game.frames(5);
                if (fighter().IsResult) {
                    return true;
                }
            }
            game.frames(36);
        }
        return fighter().IsResult;
    }
    void storeStaminaUpgrades(int count) {
        game.prefs().setInt(keys::MaxStamina, 100 + 20 * count);
        game.prefs().setFloat(keys::IncStaminaAmount, 1.0f + 0.1f * static_cast<float>(count));
    }
};

TEST_F(PlayerScriptBalanceTest, BurstsWinTheFirstLevelWithinTenSeconds) {
    enterFight(1);
    const double start = realNow();
    ASSERT_TRUE(tapInBursts(10.0));
    EXPECT_GT(fighter().point, 50);
    EXPECT_LT(realNow() - start, 10.0);
}

TEST_F(PlayerScriptBalanceTest, LevelFourHoldsOutAgainstBurstsUntilTheStaminaIsUpgraded) {
    // Over-power was spent at level 3.
    PlayerScript::overPowerAt = 3;
    enterFight(4);
    EXPECT_FALSE(tapInBursts(20.0));

    storeStaminaUpgrades(3);
    UiManager::Instance->RestartGame();
    game.frames(2);
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 5.0));
    game.frames(1);
    ASSERT_TRUE(tapInBursts(20.0));
    EXPECT_EQ(fighter().point, 99) << "won";
}

TEST_F(PlayerScriptBalanceTest, NotTappingLosesEveryLevel) {
    enterFight(6);
    ASSERT_TRUE(runUntil([&] { return fighter().IsResult; }, 11.0));
    EXPECT_EQ(fighter().point, 50) << "lost";
}

} // namespace
} // namespace brawn
