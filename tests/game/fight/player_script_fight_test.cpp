/*
 * Plays real fights and follows the fighter from the countdown to the result. A fight ends in two
 * stages: a push decides it, which sets IsResult and a final score of 99 or 50, and 1.5 s later
 * the game state turns to Win or Loss and a win pays its coins. Tests that go that far wait for
 * the stages in this order. Others look at the animators during play and at a tap during the
 * countdown.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/fight/player_animation.h"
#include "game/fight/player_script.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/play_canvas.h"
#include "game/screens/success_canvas.h"
#include "game/screens/tutorial.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"

#include "fight_fixture.h"

namespace brawn {
namespace {

using test::frame;

class PlayerScriptFightTest : public test::FightFixture {};

TEST_F(PlayerScriptFightTest, WithoutTapsLevelOneIsLostAfterFiftyPushes) {
    openFight(1);
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 4.0));
    // Both later times are measured from here, so the countdown does not count.
    const double play = realNow();
    PlayerScript& f = fighter();
    const int coins = UiManager::TotalCoins();

    ASSERT_TRUE(runUntil([&] { return f.IsResult; }, 12.0));
    // Fifty pushes at 0.2 s make 10 s. The end is noticed only at a frame, hence a tolerance in
    // frames.
    EXPECT_NEAR(realNow() - play, 10.0, 1.5 * frame);
    // The decision puts the score back to 50, where the fight began, so IsResult and not the score
    // tells that it is over.
    EXPECT_EQ(f.point, 50);
    EXPECT_EQ(state(), GameState::Play);
    EXPECT_FALSE(f.BarBg->activeSelf());

    ASSERT_TRUE(runUntil([&] { return state() != GameState::Play; }, 2.0));
    EXPECT_EQ(state(), GameState::Loss);
    EXPECT_NEAR(realNow() - play, 11.5, 2.5 * frame);
    EXPECT_EQ(UiManager::TotalCoins(), coins);
    // Both animators get the same result value and still end in different states: the last one in
    // the list is the player's and loses, the first is the opponent's and wins.
    for (const Ref<Animator>& animator : f.playerAnim) {
        EXPECT_EQ(animator->getInteger("result"), 1);
    }
    EXPECT_EQ(f.playerAnim.back()->currentStateName(), "Lose");
    EXPECT_EQ(f.playerAnim.front()->currentStateName(), "Win") << "the opponent";
}

// `setTo` is a score forced past one end, `after` the score the decision leaves in its place.
struct DecisionCase {
    int setTo;
    float timeScale;
    int after;
    GameState result;
    int coinsGained;
};

class PlayerScriptDecisionTest : public test::FightFixture,
                                 public ::testing::WithParamInterface<DecisionCase> {};

// A score carried past either end waits for the next push to be decided, and the result
// follows 1.5 s later; both waits are real time.
TEST_P(PlayerScriptDecisionTest, IsTakenAtTheNextPushAndHandedOnAfterASecondAndAHalf) {
    const DecisionCase c = GetParam();
    enterFight();
    clock().setTimeScale(c.timeScale);
    PlayerScript& f = fighter();
    const int before = f.point;
    // Waiting for a push first means the next one is a full 0.2 s away, which makes the delay
    // below measurable.
    ASSERT_TRUE(runUntil([&] { return f.point != before; }, 1.0));
    const double pushed = realNow();
    f.point = c.setTo;
    // Nothing taps here, so the first change away from the forced score is the decision itself.
    ASSERT_TRUE(runUntil([&] { return f.point != c.setTo; }, 1.0));
    EXPECT_TRUE(f.IsResult);
    EXPECT_EQ(f.point, c.after);
    EXPECT_NEAR(realNow() - pushed, 0.2, 1.5 * frame);
    EXPECT_FALSE(f.BarBg->activeSelf());

    // Read before the state changes, because the reward comes with the result and not with the
    // decision.
    const int coins = UiManager::TotalCoins();
    const double decided = realNow();
    // Taps while the result plays out leave the score where the decision put it.
    for (int i = 0; i < 8; ++i) {
        tap();
        game.frames(4);
        EXPECT_EQ(f.point, c.after) << "tap " << i;
    }
    ASSERT_TRUE(runUntil([&] { return state() != GameState::Play; }, 3.0));
    EXPECT_EQ(state(), c.result);
    EXPECT_NEAR(realNow() - decided, 1.5, 1.5 * frame);
    EXPECT_EQ(UiManager::TotalCoins(), coins + c.coinsGained);
    // The reward must be in the preference store too, not only in the running total.
    EXPECT_EQ(game.prefs().getInt(keys::Coins, keys::CoinsDefault), coins + c.coinsGained);

    const auto shown = [&] {
        const auto& texts = game.textsOf("CoinText");
        // With no label drawn this gives an empty string, which equals no total, so the waits go
        // on.
        return texts.empty() ? std::string() : texts.back();
    };
    const bool won = c.result == GameState::Win;
    if (won) {
        // The label keeps the total from before the win until the win screen's coins land.
        ASSERT_TRUE(runUntil(
            [&] { return UiManager::Instance->allCanvas.success->object().activeSelf(); }, 3.0));
        EXPECT_EQ(shown(), std::to_string(coins));
    }
    const double opened = realNow();
    ASSERT_TRUE(runUntil([&] { return shown() == std::to_string(UiManager::TotalCoins()); }, 4.0));
    if (won) {
        // The first coin lands when its clip ends, so the new total may not show before that and
        // should show within a second after it.
        const double firstLands =
            UiManager::Instance->allCanvas.playArea->coinAnims.at(0)->defaultClip()->length();
        EXPECT_GE(realNow() - opened, firstLands) << "counted up as the coins land";
        EXPECT_LE(realNow() - opened, firstLands + 1.0);
    }
    EXPECT_FALSE(f.BarBg->activeSelf()) << "the bars come back only once per scene";
}

// The win runs at normal and at slowed time with the same expected delays. Each win pays 100, the
// loss nothing.
INSTANTIATE_TEST_SUITE_P(Ends, PlayerScriptDecisionTest,
                         ::testing::Values(DecisionCase{120, 1.0f, 99, GameState::Win, 100},
                                           DecisionCase{120, 0.45f, 99, GameState::Win, 100},
                                           DecisionCase{-5, 1.0f, 50, GameState::Loss, 0}));

// A burst that goes on while the result plays out neither costs stamina nor fills the power
// bar, so it cannot start an over-power and spend the chance of one that the next levels have.
TEST_F(PlayerScriptFightTest, AfterTheDecisionATapChangesNothing) {
    // A tank that could fill the power bar many times over, at a level that allows over-power.
    game.prefs().setInt(keys::MaxStamina, 2000);
    enterFight(3);
    PlayerScript& f = fighter();
    // Past the upper end, so the next push decides a win.
    f.point = 120;
    ASSERT_TRUE(runUntil([&] { return f.IsResult; }, 1.0));
    // Taken after the decision, so what the fight itself used up does not matter.
    const float stamina = f.staminaAmount;
    const float power = f.powerAmount;
    const std::size_t vibrations = game.haptics().calls().size();
    for (int i = 0; i < 40; ++i) {
        tap();
        game.frames(2);
    }
    // The 80 frames of tapping must fit into the 1.5 s before the state changes. Otherwise the
    // unchanged values would say nothing about that time.
    ASSERT_EQ(state(), GameState::Play) << "still in the result sequence";
    EXPECT_EQ(f.staminaAmount, stamina);
    EXPECT_EQ(f.powerAmount, power);
    EXPECT_EQ(f.point, 99);
    EXPECT_FALSE(f.isOverPower);
    // No over-power has been recorded for any level, so the chance is still there.
    EXPECT_EQ(PlayerScript::overPowerAt, 0);
    EXPECT_EQ(game.haptics().calls().size(), vibrations) << "nothing to feel either";
}

TEST_F(PlayerScriptFightTest, TheAnimatorsHoldStillBeforePlayAndFollowTheScoreInIt) {
    openFight();
    PlayerScript& f = fighter();
    ASSERT_EQ(f.playerAnim.size(), 2u);
    for (const Ref<Animator>& animator : f.playerAnim) {
        // The score of 50 as a blend from 0 to 1.
        EXPECT_EQ(animator->getFloat("point"), 0.5f);
    }
    // Switched on by hand to show that the fighter hides the bars again in the next frame.
    f.BarBg->setActive(true);
    game.frames(1);
    EXPECT_FALSE(f.BarBg->activeSelf()) << "the bars stay hidden before play";

    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 4.0));
    game.frames(1);
    for (const Ref<Animator>& animator : f.playerAnim) {
        // The value while the fight is open; a lost fight leaves 1 here.
        EXPECT_EQ(animator->getInteger("result"), 10);
    }
    ASSERT_TRUE(runUntil([&] { return f.BarBg->activeSelf(); }, 0.5));
    EXPECT_EQ(f.playerAnim[0]->currentStateName(), "Blend Tree");

    // Start values at the opposite ends, so the first frame replaces both.
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        game.frames(1);
        const float blend = f.playerAnim.back()->getFloat("point");
        // The blend is the score / 100 with an offset of at most 0.25, and both fighters must get
        // the same value or their poses would not match.
        EXPECT_LE(std::abs(blend - static_cast<float>(f.point) / 100.0f), 0.25f);
        EXPECT_EQ(f.playerAnim.front()->getFloat("point"), blend);
        lowest = std::min(lowest, blend);
        highest = std::max(highest, blend);
    }
    EXPECT_GT(highest - lowest, 0.01f) << "the push blend does not wander";

    // The push marker takes the score as a whole number.
    const Ref<Animator>& marker = f.object().getComponent<PlayerAnimation>()->playerAnim;
    EXPECT_EQ(marker->getInteger("point"), f.point);
    // The marker is an animator apart from the two above: during play its result is 1 where theirs
    // is 10.
    EXPECT_EQ(marker->getInteger("result"), 1);
}

TEST_F(PlayerScriptFightTest, TheFirstTapMovesTheTutorialOnEvenDuringTheCountdown) {
    openFight();
    game.frames(1);
    ASSERT_TRUE(Tutorial::instance);
    // The fight button has already moved the tutorial on; go back to its first step.
    Tutorial::instance->curTuto = 0;
    // The step is kept both in the tutorial and in the store, so both go back to 0.
    game.prefs().setInt(keys::Tutorial, 0);

    // The same tap reaches the tutorial and the fighter. The tutorial moves from step 0 to 1 and
    // stores it, while the fighter keeps its score and its stamina.
    tap();
    EXPECT_EQ(state(), GameState::BeforePlay);
    EXPECT_EQ(game.prefs().getInt(keys::Tutorial, 0), 1);
    EXPECT_EQ(Tutorial::instance->curTuto, 1);
    EXPECT_EQ(fighter().point, 50) << "the fighter takes no tap before play";
    EXPECT_FLOAT_EQ(fighter().staminaAmount, 100);
}

} // namespace
} // namespace brawn
