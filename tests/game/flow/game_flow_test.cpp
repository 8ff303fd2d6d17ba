/*
 * Steps the whole game through a harness and checks how it moves between training, tattoo and
 * fight levels, which states it passes through, and what it stores and reports on the way. The
 * tests act through UiManager and LevelManager or by clicking named buttons, then read the loads,
 * states, events and preferences that the harness recorded. A reload is deferred, so a test has to
 * step some frames before it looks at the new area. The static move flags of LevelManager outlast
 * a reload and choose the area it opens.
 */
#include <gtest/gtest.h>

#include "game/flow/game_session_counter.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/persistent_canvas.h"
#include "game/services/game_analytics_manager.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

using test::GameHarness;
using Strings = std::vector<std::string>;

class GameFlowTest : public ::testing::Test {
protected:
    // gtest builds a new fixture, and so a new harness, for each test.
    GameHarness game;

    GameState state() { return UiManager::Instance->StateOfGame(); }
    std::string area() { return LevelManager::Instance->ThisLevel->name(); }
    // Goes from training to the fight level at the stored index.
    void enterFight() {
        // The Fight button belongs to training, so training has to open first.
        game.frames(2);
        game.click("Fight");
        game.run(0.1); // the deferred reload: a physics step and 0.02 s
        // Searching back from position 0 can match only at the start, so this is a prefix check:
        // "LEVEL_05" gives 0, "Training" gives npos. A failed ASSERT leaves this helper only; the
        // calling test runs on.
        ASSERT_EQ(area().rfind("LEVEL_", 0), 0u);
    }
};

TEST_F(GameFlowTest, AFreshStartOpensTrainingAndPlaysAtOnce) {
    game.frames(1);
    EXPECT_EQ(game.loads(), Strings{"Training"});
    EXPECT_EQ(area(), "Training");
    // The countdown of 0 s ends on the tween's first update, in the same frame.
    EXPECT_EQ(game.states(), (Strings{"BeforePlay", "Play"}));
    // Asserted, not just expected, because the next check reads element 0.
    ASSERT_EQ(game.analytics().events().size(), 1u);
    EXPECT_EQ(game.analytics().events()[0],
              (RecordingAnalytics::Event{ProgressionStatus::Start, "Level_1"}));
    // The default of 0 differs from the expected 1, so a key that was not written fails here.
    EXPECT_EQ(game.prefs().getInt(keys::Times, 0), 1);
    EXPECT_EQ(game.prefs().getInt(keys::GameCounter, 0), 1);
    EXPECT_EQ(UiManager::TotalCoins(), 100);
}

TEST_F(GameFlowTest, TheFightButtonReloadsIntoTheStoredLevelWithACountdown) {
    // The displayed number counts from 1 and the index from 0, so 5 and 4 name the same level:
    // area LEVEL_05, prefab 4 and the analytics label Level_5.
    game.prefs().setInt(keys::LvlDisplay, 5);
    game.prefs().setInt(keys::Level, 4);
    enterFight();
    EXPECT_EQ(game.loads(), (Strings{"Training", "LEVEL_05"}));
    EXPECT_EQ(state(), GameState::BeforePlay);
    // Covers the three counts of one second each, with a small margin.
    game.run(3.1);
    // The last number goes as play begins, so it never stands over the fight.
    EXPECT_EQ(game.textsOf("CountdownText"), (Strings{"3", "2", "1", ""}));
    EXPECT_EQ(game.states().back(), "Play");
    EXPECT_EQ(game.analytics().events().back(),
              (RecordingAnalytics::Event{ProgressionStatus::Start, "Level_5"}));
    EXPECT_TRUE(LevelManager::Instance->AllLevelPrefabs[4]->activeInHierarchy());
}

TEST_F(GameFlowTest, TheHeadsUpObjectsFollowTheMode) {
    game.frames(2);
    UiManager& ui = *UiManager::Instance;
    EXPECT_TRUE(ui.TapInputBtn->activeSelf());
    EXPECT_TRUE(ui.trainingUi->activeSelf());
    EXPECT_FALSE(ui.tattooUi->activeSelf());
    EXPECT_FALSE(ui.allCanvas.loading->activeSelf());

    LevelManager::Instance->MoveToTattoo();
    game.run(0.1);
    ASSERT_EQ(area(), "Tattoo");
    // Read through Instance again: the reference taken above belongs to the time before the
    // reload.
    EXPECT_FALSE(UiManager::Instance->TapInputBtn->activeSelf());
    EXPECT_FALSE(UiManager::Instance->trainingUi->activeSelf());

    LevelManager::Instance->MoveToFight();
    game.run(0.1);
    EXPECT_TRUE(UiManager::Instance->TapInputBtn->activeSelf());
    EXPECT_FALSE(UiManager::Instance->trainingUi->activeSelf());
}

TEST_F(GameFlowTest, TheTattooAreaPlaysAtOnceWithoutALevelStartEvent) {
    game.frames(2);
    // Training has already sent its own start event, so the later check compares counts and does
    // not expect zero.
    const auto eventsBefore = game.analytics().events().size();
    game.clearRecords();
    LevelManager::Instance->MoveToTattoo();
    game.run(0.1);
    EXPECT_EQ(game.loads(), Strings{"Tattoo"});
    // With the records cleared, a lone Play shows that the tattoo area skips BeforePlay, the state
    // a countdown runs in.
    EXPECT_EQ(game.states(), Strings{"Play"});
    EXPECT_NE(std::find(game.events().begin(), game.events().end(), "UiManager.play"),
              game.events().end());
    EXPECT_EQ(game.analytics().events().size(), eventsBefore);
}

TEST_F(GameFlowTest, ALoadWithBothFlagsOpensTrainingAndKeepsTheTattooFlag) {
    game.frames(2);
    // Training wins when both flags are set, and that load uses up its flag only. The tattoo flag
    // stays set and decides the second restart.
    LevelManager::moveToTraining = true;
    LevelManager::moveToTattoo = true;
    UiManager::Instance->RestartGame();
    game.frames(2);
    EXPECT_EQ(area(), "Training");
    EXPECT_TRUE(LevelManager::moveToTattoo);
    UiManager::Instance->RestartGame();
    game.frames(2);
    EXPECT_EQ(area(), "Tattoo");
}

TEST_F(GameFlowTest, ARelaunchOpensTrainingEvenWithAFightLevelStored) {
    enterFight();
    game.relaunch();
    game.frames(2);
    EXPECT_EQ(area(), "Training");
    // One count for the harness's first launch and one for the relaunch.
    EXPECT_EQ(game.prefs().getInt(keys::GameCounter, 0), 2);
}

TEST_F(GameFlowTest, TheLaunchCounterGrowsOncePerLaunchNotPerReload) {
    game.frames(1);
    for (int i = 0; i < 5; ++i) {
        UiManager::Instance->RestartGame();
        game.frames(2);
    }
    EXPECT_EQ(game.prefs().getInt(keys::GameCounter, 0), 1);
    // A single counter object after five reloads shows that a reload leaves no second one behind.
    EXPECT_EQ(game.scene().findAll<GameSessionCounter>().size(), 1u);
    EXPECT_EQ(game.scene().findAll<GameSessionCounter>()[0]->gameCounterMain, 1);
}

// The result sequences wait in game time: the win with two physics steps, the loss with the
// end of a frame, then the analytics event and the screen's scene event.
TEST_F(GameFlowTest, TheResultSequencesRaiseTheirEventAfterTheTimer) {
    struct Case {
        GameState result;
        float timer;
        const char* event;
        ProgressionStatus status;
        // How far past the timer the event may come, in seconds of game time. The win may take 2.0
        // to 2.06 s (three physics steps of 0.02 s), the loss 1.0 to about 1.033 s (two frames at
        // 60 per second).
        double slack;
    };
    for (const Case& c :
         {Case{GameState::Win, 2.0f, "UiManager.win", ProgressionStatus::Complete, 3 * 0.02},
          Case{GameState::Loss, 1.0f, "UiManager.fail", ProgressionStatus::Fail, 2.0 / 60}}) {
        SCOPED_TRACE(c.event);
        enterFight();
        game.run(3.2);
        ASSERT_EQ(state(), GameState::Play);
        UiManager::Instance->Timer(c.timer);
        // Taken before the result is set, because a win moves the displayed level on and the event
        // must name the level that was played.
        const std::string label = GameAnalyticsManager::levelLabel(LevelManager::LevelDisplay());
        game.clearRecords();
        UiManager::Instance->StateOfGame(c.result);
        const double start = game.engine().time().time();
        ASSERT_TRUE(game.runUntil(
            [&] {
                return std::find(game.events().begin(), game.events().end(), c.event) !=
                       game.events().end();
            },
            5.0));
        const double took = game.engine().time().time() - start;
        EXPECT_GE(took, c.timer);
        EXPECT_LE(took, c.timer + c.slack + 1e-6);
        EXPECT_EQ(game.analytics().events().back(), (RecordingAnalytics::Event{c.status, label}));
        UiManager::Instance->RestartGame();
        // Setting the flag after the restart call is still in time, as the reload waits for a
        // later frame. The next round's enterFight needs training to be open.
        LevelManager::moveToTraining = true;
        game.frames(2);
    }
}

TEST_F(GameFlowTest, AStateOutsideTheEnumerationIsStoredThenRejected) {
    game.frames(2);
    // The state is stored before it is dispatched, so the exception leaves 9 behind as the current
    // state.
    EXPECT_THROW(UiManager::Instance->StateOfGame(static_cast<GameState>(9)), std::out_of_range);
    EXPECT_EQ(static_cast<int>(state()), 9);
}

TEST_F(GameFlowTest, SlowMotionStartsAfterAPauseAndLastsOneScaledSecond) {
    game.frames(2);
    Time& time = game.engine().time();
    UiManager::Instance->SlowFastTime(true);
    // The two short runs bracket the start of slow motion between 0.3 and 0.35 s.
    game.run(0.3);
    EXPECT_FLOAT_EQ(time.timeScale(), 1.0f);
    game.run(0.05);
    EXPECT_FLOAT_EQ(time.timeScale(), 0.45f);
    // One scaled second at 0.45 lasts 1 / 0.45, about 2.22 s of run time. It is still on after
    // 2.05 s and, even with the latest start at 0.35 s, is over by 2.57 s, before the 2.65 s
    // reached below.
    game.run(2.0);
    EXPECT_FLOAT_EQ(time.timeScale(), 0.45f);
    game.run(0.3);
    EXPECT_FLOAT_EQ(time.timeScale(), 1.0f);
}

TEST_F(GameFlowTest, CheckRetriesPressesThePersistentButtonOnlyAfterTries) {
    game.frames(2);
    int presses = 0;
    UiManager::Instance->allCanvas.persistent->btn->onClick.addListener([&] { ++presses; });
    UiManager::Instance->CheckRetries();
    EXPECT_EQ(presses, 0);
    UiManager::Instance->SetTries();
    UiManager::Instance->SetTries();
    EXPECT_EQ(game.prefs().getInt(keys::Tries, 0), 2);
    // Cleared first, so that the true found below can only come from CheckRetries.
    LevelManager::moveToTraining = false;
    UiManager::Instance->CheckRetries();
    EXPECT_EQ(presses, 1);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(game.prefs().getInt(keys::Tries, -1), 0);
    EXPECT_TRUE(LevelManager::moveToTraining);
}

TEST_F(GameFlowTest, MakeTfFlipsAnObject) {
    game.frames(2);
    SceneObject& o = game.scene().createObject("flip");
    // Each call inverts the object's own active flag, so two calls restore it.
    UiManager::Instance->MakeTf(o);
    EXPECT_FALSE(o.activeSelf());
    UiManager::Instance->MakeTf(o);
    EXPECT_TRUE(o.activeSelf());
}

} // namespace
} // namespace brawn
