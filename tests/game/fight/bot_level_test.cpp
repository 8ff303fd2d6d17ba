/*
 * Follows the opponent's level label through a fight: written on loading, blank in the countdown,
 * back during the push and blank again after the decision.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/bot_level.h"
#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"

#include "fight_fixture.h"

namespace brawn {
namespace {

using Strings = std::vector<std::string>;

class BotLevelTest : public test::FightFixture {};

TEST_F(BotLevelTest, ShowsTheLevelOnlyWhileTheFightersPush) {
    openFight(3);
    // `textsOf` lists the label's texts in order, so the last entry is the current one and each
    // change adds another.
    EXPECT_EQ(game.textsOf("OpponentLevel"), (Strings{"Lv.3", ""}));
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 4.0));
    game.frames(3);
    EXPECT_EQ(game.textsOf("OpponentLevel").back(), "Lv.3");

    // The decision sends the opponent out of the push into its result pose.
    fighter().point = 150;
    ASSERT_TRUE(runUntil([&] { return fighter().IsResult; }, 1.0));
    game.frames(2);
    EXPECT_EQ(game.textsOf("OpponentLevel"), (Strings{"Lv.3", "", "Lv.3", ""}));
}

} // namespace
} // namespace brawn
