/*
 * Drives the character and upgrade buttons of the training screen with a simulated finger and
 * checks coins, stored progress and what is on screen afterwards. Coins are stored before the game
 * runs, then a tap presses and lifts over an element's centre through the real input path. The
 * cases cover taps that cannot be afforded, the unlock question with both its answers, and a
 * double tap on YES. Several frame rates are used because the shake and the double tap are both
 * matters of time, not of frames.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

// Training, with the coins of each case, and a finger to tap the screen with.
class CharacterPanelTest : public ::testing::Test {
protected:
    // The coins go into the preferences before the first frames, so training opens with them
    // already there.
    void start(int coins) {
        game.prefs().setInt(keys::Coins, coins);
        game.run(1.5);
    }
    RectTransform& rectOf(const std::string& name) {
        return *game.scene().find(name)->getComponent<RectTransform>();
    }
    // A finger pressed on the middle of the element for a frame, then lifted.
    void tap(const std::string& name, double frameTime = 1.0 / 60) {
        // Press and lift each get a frame of their own; set within one frame, the press would be
        // gone before the game looked at it.
        Input& input = game.engine().input();
        input.setMousePosition(rectOf(name).screenRect().center());
        input.setMouseButton(0, true);
        game.harness().frames(1, frameTime);
        input.setMouseButton(0, false);
        game.harness().frames(1, frameTime);
    }
    bool shown(const std::string& name) { return game.scene().find(name) != nullptr; }
    std::string textOf(const std::string& name) {
        return game.scene().find(name)->getComponent<Text>()->text();
    }

    test::GameHarness game;
};

TEST_F(CharacterPanelTest, ATapThatCannotActShakesItsButtonAndBuzzesAndChangesNothing) {
    struct Case {
        const char* button;
        int coins;
        int fps;
    };
    // Each purse is short of its price: 999 of 1000, 2000 of 2500, 99 of 100 and 0 of 100.
    for (const Case c : {Case{"Character1", 999, 30}, Case{"Character2", 2000, 60},
                         Case{"PowerUpgrade", 99, 144}, Case{"StaminaUpgrade", 0, 60}}) {
        SCOPED_TRACE(c.button);
        const double frameTime = 1.0 / c.fps;
        game.relaunch();
        start(c.coins);
        ASSERT_FALSE(game.scene().find(c.button)->getComponent<Button>()->isInteractable());
        // The resting place is taken before the tap, as the shake moves the button away from it.
        const Vec2 rest = rectOf(c.button).anchoredPosition();
        const Vec3 frame = game.scene().find("SelectedFrame")->transform().position();

        tap(c.button, frameTime);
        EXPECT_TRUE(game.scene().find("RefusedTap")->getComponent<AudioSource>()->isPlaying());
        // A short shake at any frame rate: gone within half a second.
        float reach = 0;
        // Half a second of frames whatever the rate: 15 at 30 fps, 72 at 144 fps. The offset is
        // sampled before each frame, so the state the tap left behind counts too.
        for (int i = 0; i < c.fps / 2; ++i) {
            reach = std::max(reach, std::abs(rectOf(c.button).anchoredPosition().x - rest.x));
            game.harness().frames(1, frameTime);
        }
        EXPECT_GT(reach, 5.0f) << "the button shakes";
        EXPECT_EQ(rectOf(c.button).anchoredPosition(), rest) << "and settles where it was";

        EXPECT_EQ(UiManager::TotalCoins(), c.coins);
        EXPECT_EQ(game.prefs().getInt(keys::CurrentPlayer, 0), 0);
        // The default of 100 is the starting price, so an unwritten key passes and a raised price
        // fails.
        EXPECT_EQ(game.prefs().getInt(keys::UpgradePowerCoin, 100), 100);
        EXPECT_EQ(game.prefs().getInt(keys::UpgradeStaminaCoin, 100), 100);
        EXPECT_EQ(game.prefs().getInt(keys::Tutorial, 0), 0) << "the tap punched nothing";
        EXPECT_FALSE(shown("CharacterYesNo"));
        EXPECT_FALSE(shown("MuscleUpUi"));
        EXPECT_EQ(game.scene().find("SelectedFrame")->transform().position(), frame);
    }
}

TEST_F(CharacterPanelTest, TheUnlockQuestionNamesTheCharacterAndItsPrice) {
    start(5000);
    tap("Character2");
    ASSERT_TRUE(shown("CharacterYesNo"));
    EXPECT_EQ(textOf("CharacterYesNoTitle"), "UNLOCK ORANGE?");
    EXPECT_NE(textOf("CharacterYesNoOffer").find("Orange"), std::string::npos);
    EXPECT_EQ(textOf("CharacterYesNoPrice"), "2500");
    tap("CharacterNo");
    EXPECT_FALSE(shown("CharacterYesNo"));
    EXPECT_EQ(UiManager::TotalCoins(), 5000);
    // Past the moment in which a closing tap's double is not heard.
    game.run(0.35);

    tap("Character1");
    ASSERT_TRUE(shown("CharacterYesNo"));
    EXPECT_EQ(textOf("CharacterYesNoTitle"), "UNLOCK BLUE?");
    EXPECT_EQ(textOf("CharacterYesNoPrice"), "1000");
    tap("CharacterYes");
    // The 5000 coins that NO left alone, less the price of 1000.
    EXPECT_EQ(UiManager::TotalCoins(), 4000);
    EXPECT_EQ(game.prefs().getInt(keys::CurrentPlayer, 0), 1);
}

TEST_F(CharacterPanelTest, ADoubleTapOnYesBuysOnceAndTheSecondTapGoesNowhere) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        const double frameTime = 1.0 / fps;
        // The previous round bought this character, so both keys go back to the start before the
        // relaunch, or there would be nothing left to unlock.
        game.prefs().setInt(keys::unlockedPlayerOf(1), 0);
        game.prefs().setInt(keys::CurrentPlayer, 0);
        game.relaunch();
        start(1500);
        tap("Character1", frameTime);
        ASSERT_TRUE(shown("CharacterYesNo"));
        // The spot has to be noted while the question is still up, since the second tap goes there
        // after the button has gone.
        const Vec2 yes = rectOf("CharacterYes").screenRect().center();
        tap("CharacterYes", frameTime);
        EXPECT_FALSE(shown("CharacterYesNo"));
        // The second tap lands where YES was, on training, 0.1 s later.
        Input& input = game.engine().input();
        // The count is cut to whole frames: at 144 fps, 14.4 becomes 14, a little under 0.1 s.
        game.harness().frames(static_cast<int>(0.1 / frameTime), frameTime);
        input.setMousePosition(yes);
        input.setMouseButton(0, true);
        game.harness().frames(2, frameTime);
        input.setMouseButton(0, false);
        // One full second, so that a late purchase or punch would still show in the checks below.
        game.harness().frames(fps, frameTime);
        // 1500 less a single price of 1000; a punch would have added to it.
        EXPECT_EQ(UiManager::TotalCoins(), 500) << "bought once, and nothing punched";
        EXPECT_EQ(game.prefs().getInt(keys::CurrentPlayer, 0), 1);
        EXPECT_EQ(game.prefs().getInt(keys::Tutorial, 0), 0) << "the tap punched nothing";
    }
}

} // namespace
} // namespace brawn
