/*
 * Plays the training area through its tap button instead of direct hits, so that animation, fist
 * collision, stamina and reward are tested together. Coins measure the landed punches: each adds
 * the shown target's reward to the 100 at the start. Taps are spaced 0.15 s apart, and several
 * tests consult the fighter's stamina before tapping.
 */
#include "game/fight/player_script.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"

#include "training_fixture.h"

namespace brawn {
namespace {

using test::TrainingFixture;

class TrainingFighterTest : public TrainingFixture {
protected:
    SceneObject& fighter() { return *game.scene().find("TrainingFighter"); }
    void tap() { game.click("TapButton"); }
    PlayerScript& player() { return *fighter().getComponent<PlayerScript>(); }
    // A punch needs at least the stamina it will cost; exactly that much is enough.
    bool canPunch() { return player().staminaAmount >= player().staminaDecAmount; }
    // Taps every 0.15 s while `more` holds, at most `limit` times.
    int tapWhile(const std::function<bool()>& more, int limit) {
        // The limit ends the loop even if the condition never turns false, and the count tells the
        // caller which of the two happened.
        int taps = 0;
        while (more() && taps < limit) {
            tap();
            ++taps;
            game.run(0.15);
        }
        return taps;
    }
};

TEST_F(TrainingFighterTest, TheFighterTrainsWithAnAnimatorPickingItsPose) {
    open();
    PlayerScript& player = *fighter().getComponent<PlayerScript>();
    EXPECT_TRUE(player.isTranning);
    EXPECT_EQ(player.playerAnim.size(), 1u);
    Animator& animator = *player.playerAnim.back();
    EXPECT_EQ(animator.getInteger("player"), 0);
    EXPECT_EQ(UiManager::Instance->allPlayers.at(0).get(), &player);
    EXPECT_TRUE(player.BarBg->activeInHierarchy());
    tap();
    game.frames(1);
    EXPECT_EQ(animator.getInteger("player"), 1);
    EXPECT_EQ(animator.currentStateName(), "Punch");
    // The parameter falls back to 0 by itself, so each punch needs a tap of its own.
    game.run(0.2);
    EXPECT_EQ(animator.getInteger("player"), 0);
    EXPECT_EQ(animator.currentStateName(), "Guard");
}

// The guard keeps the fist out of every target's volume and each punch lands once.
TEST_F(TrainingFighterTest, EachTapLandsOnePunchOnEveryTargetOfTheRow) {
    for (int index = 0; index < 4; ++index) {
        game.prefs().setInt(keys::TrainingObjs, index);
        relaunch();
        const int reward = shown().moneyReward;
        // A second without a tap must earn nothing, which shows that the fist at rest does not
        // touch the target.
        game.run(1);
        EXPECT_EQ(UiManager::TotalCoins(), 100) << index;
        int taps = 0;
        // Eight taps stay below the ten that use up the stamina, so every one can land. On the
        // first bag they make 100 + 8 * 20 = 260.
        for (; taps < 8; ++taps) {
            tap();
            game.run(0.15);
        }
        EXPECT_EQ(UiManager::TotalCoins(), 100 + taps * reward) << shown().object().name();
        // Coins are stored across the relaunch, so they are put back for the next target to start
        // from 100 as well.
        game.prefs().setInt(keys::Coins, 100);
    }
}

TEST_F(TrainingFighterTest, AnExhaustedFighterLandsNoPunchUntilStaminaComesBack) {
    open();
    const int taps = tapWhile([&] { return canPunch(); }, 30);
    EXPECT_EQ(taps, 10);
    const int coins = UiManager::TotalCoins();
    EXPECT_EQ(coins, 100 + 10 * 20);
    // One tap beyond the stamina: the coins must not change. After the three seconds of rest
    // below, the same tap pays again.
    tap();
    game.run(0.3);
    EXPECT_EQ(UiManager::TotalCoins(), coins);
    game.run(3);
    tap();
    game.run(0.3);
    EXPECT_EQ(UiManager::TotalCoins(), coins + 20);
}

// Two Stamina upgrades let the first target break; a few seconds of tapping in bursts, with
// a rest whenever the stamina runs out, then do it.
TEST_F(TrainingFighterTest, TappingInBurstsBreaksTheFirstTargetOnceTheStageAllowsIt) {
    open();
    training().breakReached = 2;
    SceneObject& bag = targetAt(0);
    const double start = game.engine().time().realtimeSinceStartup();
    // The cap of 100 steps keeps a bag that never breaks from hanging the test. Time passes on
    // every step, with or without a tap, which lets stamina recover.
    for (int i = 0; i < 100 && bag.activeSelf(); ++i) {
        if (canPunch()) {
            tap();
        }
        game.run(0.15);
    }
    EXPECT_FALSE(bag.activeSelf());
    EXPECT_LT(game.engine().time().realtimeSinceStartup() - start, 6.0);
    // Twelve hits of 5 reach the bag's 60, two more than one full charge of stamina gave in the
    // test above.
    EXPECT_EQ(UiManager::TotalCoins(), 100 + 12 * 20);
    game.run(2);
    EXPECT_EQ(shownTargets(), std::vector<std::string>{"HeavyBag"});
    tap();
    game.run(0.3);
    // The break raised the reward, so the first hit on the next target pays 30: 100 + 240 + 30 =
    // 370.
    EXPECT_EQ(UiManager::TotalCoins(), 100 + 12 * 20 + 30);
}

} // namespace
} // namespace brawn
