/*
 * Runs the Followers component on a small display built by hand, then once inside a whole game. In
 * the fixture the scene owns the component and the tests hold only a raw pointer to it. A test
 * stores a count, makes the display appear, lets time run past the half second the component
 * waits, and then reads the label and the playing clip.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/fight/followers.h"
#include "game/flow/stored_progress.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text.h"

#include "support/engine_harness.h"
#include "support/game/game_harness.h"

namespace brawn {
namespace {

class FollowersTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            SceneObject& display = scene.createObject("FollowersDisplay", nullptr, false);
            ClipPlayer& clips = display.addComponent<ClipPlayer>();
            for (int i = 1; i <= 10; ++i) {
                // The names are what the tests pass to isPlaying. At 5 s a clip started after half
                // a second is still running when it is checked.
                clips.addClip(std::make_shared<AnimationClip>(std::to_string(i), 5.0f));
            }
            Text& label = scene.createObject("FollowersAmount", &display).addComponent<Text>();
            followers = &display.addComponent<Followers>();
            followers->followerAnim = clips;
            followers->amount = label;
        });
    }

    void show(std::optional<int> tattoos) {
        // Without a value nothing is stored, which gives the same "150" as a stored 0.
        if (tattoos) {
            harness.engine().prefs().setInt(keys::TattoIndex, *tattoos);
        }
        // Switching off first makes the display appear anew even when it is already showing, so
        // one test can go through several counts.
        followers->object().setActive(false);
        followers->object().setActive(true);
    }
    std::string shown() const { return followers->amount->text(); }

    test::EngineHarness harness;
    Followers* followers = nullptr;
};

TEST_F(FollowersTest, ShowsTheCountHalfASecondOfRealTimeAfterAppearing) {
    // Scaled time stands still at 0, so the wait can end only if it counts real time.
    harness.time().setTimeScale(0.0f);
    show(std::nullopt);
    harness.run(0.45);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(followers->followerAnim->isPlaying());
    harness.run(0.1);
    EXPECT_EQ(shown(), "150");
    EXPECT_TRUE(followers->followerAnim->isPlaying("1"));
}

TEST_F(FollowersTest, TheClipFallsWithTheTattooCount) {
    // From 1 to 10 the clip is 11 minus the count, so 3 gives "8". Where that leaves the range of
    // clips, as with 0, 12 or -1, clip "1" plays, while the label still follows the count: -1
    // shows 50.
    const std::pair<int, const char*> cases[] = {{0, "1"},  {1, "10"}, {3, "8"}, {9, "2"},
                                                 {10, "1"}, {12, "1"}, {-1, "1"}};
    for (const auto& [tattoos, clip] : cases) {
        show(tattoos);
        harness.run(0.6);
        EXPECT_EQ(shown(), std::to_string(tattoos * 100 + 150)) << tattoos;
        EXPECT_TRUE(followers->followerAnim->isPlaying(clip)) << tattoos;
    }
}

TEST(FollowersInGameTest, AFightShowsTheStoredCount) {
    test::GameHarness game;
    // Stored before the first frame. A count of 2 gives 2 * 100 + 150 = 350 and clip 11 - 2 = 9.
    game.prefs().setInt(keys::TattoIndex, 2);
    game.frames(2);
    game.click("Fight");
    game.run(0.7);
    EXPECT_EQ(game.textsOf("FollowersAmount").back(), "350");
    EXPECT_TRUE(game.scene().find("FollowersPanel")->getComponent<ClipPlayer>()->isPlaying("9"));
}

} // namespace
} // namespace brawn
