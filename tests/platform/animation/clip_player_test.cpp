/*
 * Checks how a ClipPlayer starts, restarts, loops and stops clips, fires their timed events and
 * plays by itself on activation. The fixture gives a coin two clips whose events add lines to one
 * list, so their number and order can be compared. play takes effect at once and writes the clip's
 * first pose; after that, time moves with the frames at the speed of game time.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"

#include "animation_test_support.h"
#include "support/engine_harness.h"

namespace brawn {
namespace {

// A coin with a half-second flight that lifts it (events at its start, middle and end) and a
// 0.2 s looping spin.
class ClipPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        auto fly = std::make_shared<AnimationClip>("Fly", 0.5f, false, [](SceneObject& o, float t) {
            // t is the fraction of the clip that has passed, not seconds: after 0.25 s of the 0.5
            // s flight the height is 0.5.
            o.transform().setLocalPosition({0, t, 0});
        });
        for (float at : {0.0f, 0.25f, 0.5f}) {
            // Event times are in seconds, so 0.5 is the very end. The time is captured by value
            // because the loop variable is gone when the event fires.
            fly->addEvent(
                at, [this, at](SceneObject&) { events.push_back("fly " + std::to_string(at)); });
        }
        auto spin = std::make_shared<AnimationClip>("Spin", 0.2f, true);
        spin->addEvent(0.1f, [this](SceneObject&) { events.push_back("spin"); });
        harness.load([this, fly, spin](Scene& scene) {
            coin = &scene.createObject("Coin");
            player = &coin->addComponent<ClipPlayer>();
            // The clip added first is the one that play() starts when no name is given.
            player->addClip(fly);
            player->addClip(spin);
        });
    }

    float height() const { return coin->transform().localPosition().y; }

    test::WarningCapture log;
    test::EngineHarness harness;
    SceneObject* coin = nullptr;
    ClipPlayer* player = nullptr;
    std::vector<std::string> events;
};

TEST_F(ClipPlayerTest, PlaysTheDefaultClipUntilItsLengthHasPassedAndLeavesTheLastPose) {
    // Starts away from zero, so that a height of 0 after play can only come from the clip.
    coin->transform().setLocalPosition({0, 5, 0});
    ASSERT_TRUE(player->play());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->isPlaying("Fly"));
    EXPECT_FALSE(player->isPlaying("Spin"));
    EXPECT_FLOAT_EQ(height(), 0.0f); // the first moment is written at once

    harness.frames(15);
    EXPECT_NEAR(height(), 0.5f, 1e-4f);
    harness.frames(14); // 0.483 s
    EXPECT_TRUE(player->isPlaying());
    // Now 0.517 s have passed. The overshoot still ends on the exact last pose, and the time goes
    // back to 0.
    harness.frames(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(height(), 1.0f);
    EXPECT_EQ(player->time(), 0.0f);
}

TEST_F(ClipPlayerTest, PlaybackFollowsGameTime) {
    harness.time().setTimeScale(0.5f);
    player->play("Fly");
    harness.frames(58); // 0.967 s real, 0.483 s of game time
    EXPECT_TRUE(player->isPlaying());
    // 61 frames are 1.017 s of real time but 0.508 s of game time, just past the end.
    harness.frames(3);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, LoopedClipKeepsPlayingUntilStopped) {
    ASSERT_TRUE(player->play("Spin"));
    // Ten cycles of 0.2 s. The event sits mid-cycle, with the tenth at 1.9 s, so rounding near 2 s
    // cannot change the count.
    harness.frames(120);
    EXPECT_TRUE(player->isPlaying("Spin"));
    EXPECT_LT(player->time(), 0.2f);
    EXPECT_EQ(events.size(), 10u); // one per cycle in 2 s

    player->stop();
    EXPECT_FALSE(player->isPlaying());
    // A full cycle, long enough for another event if the clip were still running.
    harness.frames(12);
    EXPECT_EQ(events.size(), 10u);
}

TEST_F(ClipPlayerTest, PlayingRestartsTheClipAndReplacesAnother) {
    player->play("Fly");
    // 0.3 s in, so the coin is in mid-flight when the clip is started again.
    harness.frames(18);
    player->play("Fly");
    EXPECT_FLOAT_EQ(player->time(), 0.0f);
    EXPECT_FLOAT_EQ(height(), 0.0f);

    player->play("Spin");
    EXPECT_FALSE(player->isPlaying("Fly"));
    EXPECT_TRUE(player->isPlaying("Spin"));
}

TEST_F(ClipPlayerTest, UnknownClipOrInactivePlayerPlaysNothing) {
    EXPECT_FALSE(player->play("Dance"));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(player->clip("Dance"), nullptr);
    EXPECT_EQ(player->clip("Spin")->length(), 0.2f);

    coin->setActive(false);
    // The default clip exists, so the refusal comes from the inactive object alone.
    EXPECT_FALSE(player->play());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, EventsFireOnceEachAsPlaybackPassesThem) {
    player->play("Fly");
    // 0.667 s goes past the end, so this covers the events at both edges and would show a repeated
    // one.
    harness.frames(40);
    EXPECT_EQ(events, (std::vector<std::string>{"fly " + std::to_string(0.0f),
                                                "fly " + std::to_string(0.25f),
                                                "fly " + std::to_string(0.5f)}));
}

TEST_F(ClipPlayerTest, HandlerThatPlaysAnotherClipEndsTheCurrentPass) {
    auto hop = std::make_shared<AnimationClip>("Hop", 0.5f);
    // Replaces the clip from inside its own update. The rest of Hop must be dropped, so its event
    // at 0.5 s never fires although 40 frames go beyond it.
    hop->addEvent(0.25f, [this](SceneObject&) { player->play("Spin"); });
    hop->addEvent(0.5f, [this](SceneObject&) { events.push_back("hop end"); });
    player->addClip(hop);
    player->play("Hop");
    harness.frames(40);
    EXPECT_TRUE(player->isPlaying("Spin"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "hop end"), 0);
}

TEST_F(ClipPlayerTest, DeactivationStopsTheClipAndActivationCanPlayTheDefault) {
    player->play("Spin");
    coin->setActive(false);
    EXPECT_FALSE(player->isPlaying());

    // Both settings must be made before activation, which is what starts the clip. Without a new
    // default it would be Fly.
    player->setPlayAutomatically(true);
    player->setDefaultClip("Spin");
    coin->setActive(true);
    EXPECT_TRUE(player->isPlaying("Spin"));
}

} // namespace
} // namespace brawn
