/*
 * Checks the progression events sent for a level and how often the analytics client is
 * initialised. playLevel stores a level, starts the fight, forces its result and returns just the
 * events recorded since the start, which the tests compare as whole lists, so an extra or
 * misordered event fails too.
 */
#include <gtest/gtest.h>

#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/services/game_analytics_manager.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

using test::GameHarness;
using Events = std::vector<RecordingAnalytics::Event>;

constexpr auto Start = ProgressionStatus::Start;
constexpr auto Complete = ProgressionStatus::Complete;
constexpr auto Fail = ProgressionStatus::Fail;

class AnalyticsEventsTest : public ::testing::Test {
protected:
    GameHarness game;

    // Plays displayed level `display` up to `result` and its result screen; returns the events
    // of that level.
    Events playLevel(int display, GameState result) {
        game.prefs().setInt(keys::LvlDisplay, display);
        game.prefs().setInt(keys::Level, 2);
        game.frames(2);
        // Counted before the click on "Fight", so events from loading stay out and the Start event
        // stays in.
        const std::size_t before = game.analytics().events().size();
        game.click("Fight");
        game.run(0.1);
        EXPECT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 5.0));
        UiManager::Instance->StateOfGame(result);
        game.run(2.0);
        const Events& all = game.analytics().events();
        // Returns a copy, which later events cannot change.
        return Events(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
};

TEST_F(AnalyticsEventsTest, AWonLevelSendsStartThenCompleteWithoutLeadingZeros) {
    const Events events = playLevel(3, GameState::Win);
    // The level object's name is padded to "LEVEL_03", while the event must say "Level_3".
    EXPECT_EQ(LevelManager::Instance->ThisLevel->name(), "LEVEL_03");
    // The win screen has already moved the displayed level on; the events carry the one won.
    EXPECT_EQ(LevelManager::LevelDisplay(), 4);
    EXPECT_EQ(events, (Events{{Start, "Level_3"}, {Complete, "Level_3"}}));
}

TEST_F(AnalyticsEventsTest, ALostLevelSendsStartThenFail) {
    const Events events = playLevel(12, GameState::Loss);
    EXPECT_EQ(events, (Events{{Start, "Level_12"}, {Fail, "Level_12"}}));
}

TEST_F(AnalyticsEventsTest, EveryLoadInitialisesTheClientOnce) {
    game.frames(2);
    const int first = game.analytics().initializeCount();
    UiManager::Instance->RestartGame();
    game.frames(2);
    // Compared with the count after the first load, so one reload must add exactly one.
    EXPECT_EQ(game.analytics().initializeCount(), first + 1);
}

} // namespace
} // namespace brawn
