/*
 * Opens each of three overlays on the training screen, taps its closing control twice in the same
 * place, and checks that the second tap earns no coins and leaves the tutorial value alone. Each
 * overlay comes with its own way of being opened, and each is tried at three frame rates.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/training/training_objects.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

// Training with a dialog or card up; the tap that closes it is doubled 0.1 s later where the
// close control was, over the punching screen.
TEST(ModalCloseTest, TheSecondTapOfADoubleTapOnAClosingControlPunchesNothing) {
    struct Case {
        const char* screen;
        const char* close;
        std::function<void(test::GameHarness&)> open;
    };
    const std::vector<Case> cases{
        {"SettingsCanvas", "CloseSettings", [](test::GameHarness& g) { g.click("Settings"); }},
        {"UnlockedCanvas", "UnlockedOk",
         [](test::GameHarness& g) {
             g.scene().findFirst<TrainingObjects>()->setNextObject();
             // The announcement comes up some time after the target changes, so it is waited for,
             // up to 3 seconds.
             g.runUntil([&] { return g.scene().find("UnlockedCanvas") != nullptr; }, 3.0);
         }},
        {"StorageNotice", "StorageNoticeClose",
         [](test::GameHarness& g) { g.scene().findAny("StorageNotice")->setActive(true); }},
    };
    for (const Case& c : cases) {
        for (const int fps : {30, 60, 144}) {
            SCOPED_TRACE(std::string(c.screen) + " at " + std::to_string(fps) + " fps");
            // A new game for each pairing, so no coins, tutorial progress or open overlay carries
            // over.
            test::GameHarness game;
            const double frameTime = 1.0 / fps;
            game.run(1.5);
            c.open(game);
            game.frames(2);
            ASSERT_NE(game.scene().find(c.screen), nullptr);
            const int coins = UiManager::TotalCoins();
            Input& input = game.engine().input();
            // Read once while the control exists; the finger then stays put for both taps.
            input.setMousePosition(
                game.scene().find(c.close)->getComponent<RectTransform>()->screenRect().center());
            for (int tap = 0; tap < 2; ++tap) {
                input.setMouseButton(0, true);
                game.harness().frames(2, frameTime);
                input.setMouseButton(0, false);
                // Whole frames only: 2 at 30 fps, 4 at 60, 10 at 144. With the two pressed frames,
                // the presses start 4, 6 and 12 frames apart, roughly 0.13, 0.1 and 0.08 s.
                game.harness().frames(static_cast<int>(0.07 / frameTime), frameTime);
                // Checked after both taps, so the second must not bring the overlay back either.
                EXPECT_EQ(game.scene().find(c.screen), nullptr) << "the first tap closes it";
            }
            // A second for the effects of a stray punch to arrive before the coins are compared.
            game.harness().frames(fps, frameTime);
            EXPECT_EQ(UiManager::TotalCoins(), coins) << "the second tap punched";
            EXPECT_EQ(game.prefs().getInt(keys::Tutorial, 0), 0) << "the second tap punched";
        }
    }
}

} // namespace
} // namespace brawn
