/*
 * Checks a component that sets an animator's integer parameter "point" to a random 0, 1 or 2 at
 * once and then every two seconds of frame time. The scene has a parent and a child with an
 * animator each, to show which one the component takes. The tests notice a change by the
 * component's `time` dropping from one frame to the next, and build their measurements of period,
 * distribution and pace on that.
 */
#include <map>

#include <gtest/gtest.h>

#include "game/fight/audiance_animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

class AudianceAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            auto controller = AnimatorControllerBuilder("Crowd")
                                  .intParameter("point", 7)
                                  .state("Idle", 1.0f, true)
                                  .build();
            SceneObject& crowd = scene.createObject("Crowd");
            ownAnim = &crowd.addComponent<Animator>(controller);
            SceneObject& member = scene.createObject("Member", &crowd);
            memberAnim = &member.addComponent<Animator>(controller);
            audiance = &crowd.addComponent<AudianceAnimation>();
            audiance->anim = *memberAnim; // replaced by the crowd's own
        });
    }

    // Frames until the next change, which sets the time back; returns the frame time it took.
    float untilChange() {
        float elapsed = 0;
        // `before` is refreshed after each frame that brings no change, so the comparison is
        // between neighbouring frames. A drop in `time` is the only way out of the loop.
        for (float before = audiance->time;; before = audiance->time) {
            harness.frame();
            elapsed += harness.engine().time().deltaTime();
            if (audiance->time < before) {
                return elapsed;
            }
        }
    }

    test::EngineHarness harness;
    Animator* memberAnim = nullptr;
    Animator* ownAnim = nullptr;
    AudianceAnimation* audiance = nullptr;
};

TEST_F(AudianceAnimationTest, TakesTheFirstControllerOnItsObjectOrBelowAndPicksAtOnce) {
    harness.frame();
    EXPECT_EQ(audiance->anim.get(), ownAnim);
    EXPECT_LE(ownAnim->getInteger("point"), 2);
    EXPECT_EQ(memberAnim->getInteger("point"), 7);
}

TEST_F(AudianceAnimationTest, ChangesEveryTwoSecondsOfFrameTimeToZeroOneOrTwo) {
    harness.frame();
    const float frame = static_cast<float>(test::EngineHarness::frameTime);
    // A change can only happen on a frame, so the measured time may be off by up to one frame.
    EXPECT_NEAR(untilChange(), 2.0f, frame);
    harness.time().setTimeScale(0.5f);
    EXPECT_NEAR(untilChange(), 2.0f, frame);

    harness.time().setTimeScale(1.0f);
    std::map<int, int> seen;
    // 250 draws should give about 100, 100 and 50, far enough apart for the comparisons below.
    for (int i = 0; i < 250; ++i) {
        untilChange();
        ++seen[audiance->anim->getInteger("point")];
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 2);
    // Two draws in five give 0, two give 1, one gives 2.
    EXPECT_LT(seen[2], seen[0]);
    EXPECT_LT(seen[2], seen[1]);
}

// What a frame runs past a change counts toward the next, so long frames keep the pace.
TEST_F(AudianceAnimationTest, KeepsItsPaceAtEveryFrameRate) {
    for (const double frame : {1.0 / 30, 0.045, 1.0 / 144}) {
        harness.frame(frame);
        int changes = 0;
        // At 0.045 s this is 444 frames. If the excess were dropped at each change, a period would
        // take 45 frames, or 2.025 s, and only nine changes would fit; ten shows that the excess
        // is carried over.
        for (int i = 0; i < static_cast<int>(20.0 / frame); ++i) {
            const float before = audiance->time;
            harness.frame(frame);
            changes += audiance->time < before ? 1 : 0;
        }
        EXPECT_EQ(changes, 10) << frame;
    }
}

} // namespace
} // namespace brawn
