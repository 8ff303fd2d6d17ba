/*
 * Drives the tutorial hand, the hand that follows the finger and the idle hint through simulated
 * touches, and checks that the tap control still receives its taps. The helpers only set the input
 * state; the game reacts when a test then runs frames, so each press or release is followed by at
 * least one frame wherever its effect matters. Stored progress is written before a relaunch when a
 * test needs another starting step. Timed behaviour is checked by running to just before and just
 * after the expected moment.
 */
#include <gtest/gtest.h>

#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/hand_tut_wait.h"
#include "game/screens/hand_tuton_click.h"
#include "game/screens/play_canvas.h"
#include "game/screens/tutorial.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

using test::GameHarness;

class TutorialHintsTest : public ::testing::Test {
protected:
    GameHarness game;

    Tutorial& tutorial() { return *Tutorial::instance; }
    // Uses findAny because the hands and the hint are also looked up while they are inactive. The
    // result is dereferenced, so the name must exist in the scene.
    SceneObject& hand(const char* name) { return *game.scene().findAny(name); }
    Vec2 centre() {
        const Screen& screen = game.engine().screen();
        return {screen.width * 0.5f, screen.height * 0.5f};
    }
    // Calling this again while the finger is down moves the held finger, as the follow test does
    // halfway through.
    void fingerDown(Vec2 at) {
        game.engine().input().setMousePosition(at);
        game.engine().input().setMouseButton(0, true);
    }
    void fingerUp() { game.engine().input().setMouseButton(0, false); }
    // A press and release at the middle of the screen, as the runner's tap.
    void tapCentre() {
        fingerDown(centre());
        // Press and release each get a frame of their own; without this one the button would be
        // down and up again before the game had looked at the input.
        game.frames(1);
        fingerUp();
        game.frames(1);
    }
    // Drops z, so that a position in the scene can be compared with a 2D screen point.
    static Vec2 flat(Vec3 v) { return {v.x, v.y}; }
};

TEST_F(TutorialHintsTest, AFreshInstallPointsAtTheTapAreaThenAtThePowerUpgrade) {
    game.frames(2);
    ASSERT_EQ(tutorial().tutorialobjs.size(), 4u);
    EXPECT_FALSE(tutorial().isComplete);
    ASSERT_TRUE(tutorial().tutoHand->activeInHierarchy());
    EXPECT_EQ(flat(tutorial().tutoHand->transform().position()), centre());

    game.run(1.3); // the home screen's blocking image goes after about a second
    tapCentre();
    EXPECT_EQ(game.prefs().getInt(keys::Tutorial, 0), 1);
    EXPECT_EQ(tutorial().curTuto, 1);
    EXPECT_EQ(tutorial().tutoHand->transform().position(),
              tutorial().tutorialobjs[1]->transform().position());
    EXPECT_EQ(tutorial().tutorialobjs[1]->name(), "PowerUpgradeSpot");
    EXPECT_EQ(tutorial().tutorialobjs[2]->name(), "Fight");
    EXPECT_EQ(tutorial().tutorialobjs[3]->name(), "Tattoo");
}

struct StoredStep {
    int stored;
    bool complete;
    int step;
};

class TutorialStoredStepTest : public TutorialHintsTest,
                               public ::testing::WithParamInterface<StoredStep> {};

TEST_P(TutorialStoredStepTest, TheStoredStepDecidesTheStartAtLoad) {
    const StoredStep c = GetParam();
    game.prefs().setInt(keys::Tutorial, c.stored);
    // The step is read at load, so the value written above counts only after a relaunch.
    game.relaunch();
    game.frames(2);
    EXPECT_EQ(tutorial().isComplete, c.complete);
    EXPECT_EQ(tutorial().curTuto, c.step);
    EXPECT_EQ(tutorial().tutoHand->activeSelf(), !c.complete);
    // The default of -1 tells a missing key from a stored 0. A stored 9 is expected to come back
    // as 4, so the load also writes the limited step.
    EXPECT_EQ(game.prefs().getInt(keys::Tutorial, -1), c.step);
}

// With four tutorial objects the steps run from 0 to 3: 3 is the last one still running, 4 means
// complete, and anything higher is treated as 4.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialStoredStepTest,
                         ::testing::Values(StoredStep{0, false, 0}, StoredStep{3, false, 3},
                                           StoredStep{4, true, 4}, StoredStep{9, true, 4}));

// Nothing drawn over the middle of the screen may take the taps meant for the tap control,
// in training and in a fight, with the hints and the tutorial hand shown.
TEST_F(TutorialHintsTest, TheTapControlTakesTapsAtTheCentreInEveryPlayMode) {
    game.run(1.3);
    auto hitAtCentre = [&] {
        Graphic* hit = game.engine().ui().raycast(centre());
        return hit ? hit->object().name() : std::string("nothing");
    };
    fingerDown(centre());
    game.frames(2);
    EXPECT_TRUE(hand("FingerHand").activeInHierarchy());
    EXPECT_EQ(hitAtCentre(), "TapButton");
    fingerUp();
    game.frames(1);

    game.click("Fight");
    game.run(0.1);
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 5.0));
    EXPECT_EQ(hitAtCentre(), "TapButton");
    int taps = 0;
    // Counts clicks on the button itself, so the test covers delivery of the tap as well as the
    // raycast result.
    game.scene().find("TapButton")->getComponent<Button>()->onClick.addListener([&] { ++taps; });
    tapCentre();
    EXPECT_EQ(taps, 1);
}

TEST_F(TutorialHintsTest, TheFingerHandFollowsAHeldFingerAndGoesSoonAfterRelease) {
    game.run(1.3);
    SceneObject& finger = hand("FingerHand");
    EXPECT_FALSE(finger.activeSelf());
    fingerDown({300, 500});
    // The finger jumps at frame 30, and the hand must stay visible through the move as well as
    // while the finger rests.
    for (int frame = 0; frame < 60; ++frame) {
        game.frames(1);
        ASSERT_TRUE(finger.activeSelf()) << "frame " << frame;
        if (frame == 30) {
            fingerDown({320, 700});
        }
    }
    EXPECT_EQ(flat(finger.transform().position()), Vec2(320, 700));
    fingerUp();
    game.frames(1);
    const double released = game.engine().time().time();
    ASSERT_TRUE(game.runUntil([&] { return !finger.activeSelf(); }, 1.0));
    // The 1e-6 allows for rounding in the subtraction of the two times.
    EXPECT_LE(game.engine().time().time() - released, 0.3 + 1e-6);
}

TEST_F(TutorialHintsTest, TheFingerHandStartsHiddenWheneverThePlayScreenOpens) {
    game.run(1.3);
    SceneObject& finger = hand("FingerHand");
    fingerDown({300, 500});
    game.frames(2);
    ASSERT_TRUE(finger.activeSelf());
    SceneObject& play = UiManager::Instance->allCanvas.playArea->object();
    // Closes the screen with the finger still down and releases it while the screen is closed, so
    // the hand was visible when its screen went away.
    play.setActive(false);
    fingerUp();
    play.setActive(true);
    EXPECT_FALSE(finger.activeSelf());
    // A hide cut short by the screen closing does not keep the next one from running.
    fingerDown({300, 500});
    game.frames(2);
    fingerUp();
    ASSERT_TRUE(game.runUntil([&] { return !finger.activeSelf(); }, 0.4));
}

TEST_F(TutorialHintsTest, TheIdleHintWaitsForACompleteTutorialAndPlay) {
    SceneObject* hint = nullptr;
    // Holds `hint` by reference, so it follows the pointer when that is looked up again after the
    // relaunch.
    auto idleFor = [&](double seconds) {
        game.run(seconds);
        return hint->activeSelf();
    };

    // Tutorial still running: no hint however long the player waits.
    game.frames(2);
    hint = &hand("IdleHint");
    EXPECT_FALSE(idleFor(20));

    game.prefs().setInt(keys::Tutorial, 4);
    game.relaunch();
    game.frames(2);
    hint = &hand("IdleHint");
    // The two checks bracket the delay: still hidden after 14.8 seconds, shown by 15.1.
    EXPECT_FALSE(idleFor(14.8));
    EXPECT_TRUE(idleFor(0.3));

    // The next touch hides it and starts the count again.
    fingerDown({500, 500});
    game.frames(1);
    EXPECT_FALSE(hint->activeSelf());
    fingerUp();
    EXPECT_FALSE(idleFor(14.8));
    EXPECT_TRUE(idleFor(0.3));

    // Out of play the count stands still.
    fingerDown({500, 500});
    game.frames(1);
    fingerUp();
    UiManager::Instance->StateOfGame(GameState::Closed);
    EXPECT_FALSE(idleFor(20));
    UiManager::Instance->StateOfGame(GameState::Play);
    // The 20 seconds spent closed must add nothing: after 14.5 seconds of play the hint is still
    // hidden, and by 15.3 it shows.
    EXPECT_FALSE(idleFor(14.5));
    EXPECT_TRUE(idleFor(0.8));
}

} // namespace
} // namespace brawn
