#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

// The persistent screen's play button, pressed with the finger on its own spot.
class PlayButtonSpotTest : public ::testing::Test {
protected:
    test::GameHarness game;

    Rect spot() {
        return game.scene().find("PlayButton")->getComponent<RectTransform>()->screenRect();
    }
    // A finger down on the button's spot for a frame and up the next, as a tap is.
    void tapOnTheSpot() {
        Input& input = game.engine().input();
        input.setMousePosition(spot().center());
        input.setMouseButton(0, true);
        game.frames(1);
        input.setMouseButton(0, false);
        game.frames(1);
    }
    PlayerScript& fighter() { return *UiManager::Instance->allPlayers.at(0); }
};

// Once play has begun the button can start nothing, so a tap on its spot is a tap on the tap
// control: in training it punches, in a fight it pushes; the state stays where it was.
TEST_F(PlayButtonSpotTest, ATapThereOncePlayHasBegunReachesTheTapControl) {
    for (const bool fight : {false, true}) {
        SCOPED_TRACE(fight ? "fight" : "training");
        // The home screen blocks taps for its first second.
        game.run(1.2);
        if (fight) {
            game.click("Fight");
            ASSERT_TRUE(game.runUntil(
                [] {
                    return UiManager::IsPlaying() &&
                           LevelManager::Instance->ThisLevel->name().rfind("LEVEL_", 0) == 0;
                },
                5.0));
            game.frames(1);
        }
        const std::size_t states = game.states().size();
        const float stamina = fighter().staminaAmount;
        const int point = fighter().point;
        tapOnTheSpot();
        EXPECT_LT(fighter().staminaAmount, stamina) << "the fighter took the tap";
        if (fight) {
            EXPECT_GE(fighter().point, point + fighter().pointIncAmount - 2) << "the tap pushed";
        }
        EXPECT_EQ(game.states().size(), states) << "no countdown started again";
        game.relaunch();
    }
}

TEST_F(PlayButtonSpotTest, WhilePlayWaitsToStartATapThereStartsIt) {
    game.frames(2);
    UiManager::Instance->StateOfGame(GameState::Splash);
    game.frames(1);
    tapOnTheSpot();
    game.frames(1);
    EXPECT_EQ(UiManager::Instance->StateOfGame(), GameState::Play);
    ASSERT_GE(game.states().size(), 2u);
    EXPECT_EQ(game.states()[game.states().size() - 2], "BeforePlay");
}

// A control under it would lose the taps on that spot.
TEST_F(PlayButtonSpotTest, ItCoversNoOtherControlOfTheTrainingScreen) {
    game.frames(2);
    const Rect button = spot();
    for (const Button* other : game.scene().findAll<Button>()) {
        const SceneObject& o = other->object();
        const auto* rect = o.getComponent<RectTransform>();
        if (!o.activeInHierarchy() || !rect || o.name() == "PlayButton" ||
            o.name() == "TapButton") {
            continue;
        }
        const Rect r = rect->screenRect();
        const bool overlaps = r.x < button.x + button.width && button.x < r.x + r.width &&
                              r.y < button.y + button.height && button.y < r.y + r.height;
        EXPECT_FALSE(overlaps) << o.name();
    }
}

} // namespace
} // namespace brawn
