#include <algorithm>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/autoplay.h"
#include "app/runner/script.h"
#include "app/runner/script_player.h"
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

} // namespace
} // namespace brawn::app
