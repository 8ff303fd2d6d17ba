#include <algorithm>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/autoplay.h"
#include "app/runner/script.h"
#include "app/runner/script_player.h"
#include "game/fight/fight_fixture.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

#include "support/engine_harness.h"
#include "support/game/game_harness.h"

namespace brawn::app {
namespace {

TEST(AutoplayTest, ABotThatGetsNothingDoneSaysSoAfterTenMinutes) {
    test::EngineHarness harness;
    Autoplay bot(harness.engine());
    auto playFor = [&](double seconds) {
        const double end = harness.time().realtimeSinceStartup() + seconds;
        while (harness.time().realtimeSinceStartup() < end && !bot.stuck()) {
            bot.step();
            harness.frame();
        }
    };
    playFor(Autoplay::stallSeconds - 1);
    EXPECT_FALSE(bot.stuck());
    playFor(2);
    EXPECT_TRUE(bot.stuck());
    EXPECT_NE(stuckMessage(bot, harness.time().realtimeSinceStartup()).find("for 600 s"),
              std::string::npos);
}

TEST(AutoplayTest, AfterARefusedTattooTheBotWipesTheDrawingAndTracesAgain) {
    test::GameHarness game;
    // The first tattoo on show is the star; a heart drawn for it is refused.
    auto script = parseScript("wait 0.5\nclick Tattoo\nwait 3\ndraw Heart\nclick TattooDone\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(script));
    ScriptPlayer(game.engine(), std::get<std::vector<ScriptCommand>>(script), 1.0 / 60).play();
    SceneObject* refused = game.scene().find("TattooRefused");
    ASSERT_TRUE(refused && refused->activeInHierarchy());

    Autoplay bot(game.engine());
    const bool applied = game.runUntil(
        [&] {
            bot.step();
            const auto& loads = game.loads();
            return std::find(loads.begin(), loads.end(), "Tattoo") != loads.end();
        },
        60);
    EXPECT_TRUE(applied);
    EXPECT_EQ(bot.progress().tattoos, 1);
}

// In a fight the bot taps until the tank is empty, whatever its size, and starts again only
// once the bar is full: a tap into a refilling tank would stop the refill.
class AutoplayFightTest : public ::testing::TestWithParam<test::FramePattern> {};

TEST_P(AutoplayFightTest, BurstsEmptyTheTankAndWaitUntilItIsFull) {
    test::GameHarness game;
    game.setFrameTimes(GetParam().frames);
    // Six Stamina upgrades: a tank of eleven taps.
    game.prefs().setInt(keys::MaxStamina, 220);
    game.prefs().setFloat(keys::IncStaminaAmount, 1.6f);
    test::enterFightIn(game, 1);
    PlayerScript& fighter = test::fighterOf(game);
    // Taps that score nothing, so the fight runs its 10 s until the opponent wins it.
    fighter.pointIncAmount = 0;
    Autoplay bot(game.engine());
    const float full = fighter.staminaAmount;
    float before = full;
    int bursts = 0;
    int emptied = 0;
    bool refilling = false;
    game.runUntil(
        [&] {
            bot.step();
            const float now = fighter.staminaAmount;
            if (now < before) {
                EXPECT_FALSE(refilling) << "a tap into a tank at " << before;
                bursts += before == full ? 1 : 0;
            }
            emptied += now == 0 && before > 0 ? 1 : 0;
            refilling = (refilling || now == 0) && now < full;
            before = now;
            return fighter.IsResult;
        },
        12);
    EXPECT_EQ(fighter.point, 50) << "lost, after its 10 s";
    // Each burst is eleven taps 0.1 s apart, and the tank is full again about 1.5 s after the
    // last; the fight may end in a burst.
    EXPECT_GE(bursts, 4);
    EXPECT_LE(bursts, 5);
    EXPECT_GE(emptied, bursts - 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AutoplayFightTest,
                         ::testing::ValuesIn(test::someFramePatterns()), test::patternName);

} // namespace
} // namespace brawn::app
