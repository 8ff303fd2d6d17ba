#include <gtest/gtest.h>

#include "app/runner/autoplay.h"
#include "game/flow/stored_progress.h"
#include "platform/prefs/preference_store.h"

#include "support/game/game_harness.h"

namespace brawn::app {
namespace {

// The bot trains, buys, fights and draws tattoos from a fresh start; in the tuned game that
// takes it past level 10 well within half an hour of play.
TEST(AutoplayProgressTest, PassesLevelTenWithinHalfAnHour) {
    test::GameHarness game;
    Autoplay bot(game.engine());
    const bool passed = game.runUntil(
        [&] {
            bot.step();
            // The level advances with the win's pay, a step before the bot sees the result.
            return bot.progress().fightsWon >= 10 || bot.stuck();
        },
        30 * 60);
    EXPECT_TRUE(passed && !bot.stuck()) << "the bot won " << bot.progress().fightsWon
                                        << " fights and lost " << bot.progress().fightsLost;
    EXPECT_GT(game.prefs().getInt(keys::LvlDisplay, 1), 10);
}

} // namespace
} // namespace brawn::app
