/*
 * Checks which animators and clip players the animation system updates as objects are switched
 * off, destroyed or reloaded. The fixture loads three objects that share one controller, whose
 * pose function counts its runs in posed under the object's name. A test can fill firstPoseDoes to
 * make the first animator's pose change the scene or throw in the middle of an update.
 */
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

#include "animation_test_support.h"
#include "support/engine_harness.h"

namespace brawn {
namespace {

// Three dancers whose pose counts its frames; the pose of the first may act on the scene.
class AnimationSystemTest : public testing::Test {
protected:
    void SetUp() override {
        auto controller = AnimatorControllerBuilder("Dance")
                              .state("Sway", 1.0f, true,
                                     [this](PoseContext& pose) {
                                         ++posed[pose.object().name()];
                                         // All three animators run this same function, so the
                                         // first is told apart by its address. dancers is filled
                                         // during the load, before a frame can pose.
                                         if (&pose.animator() == dancers[0] && firstPoseDoes) {
                                             firstPoseDoes();
                                         }
                                     })
                              .build();
        harness.load([this, controller](Scene& scene) {
            for (const char* name : {"A", "B", "C"}) {
                SceneObject& o = scene.createObject(name);
                dancers.push_back(&o.addComponent<Animator>(controller));
                o.addComponent<ClipPlayer>();
            }
        });
    }

    AnimationSystem& system() { return harness.engine().animation(); }

    // Declared before the harness and so destroyed after it, which keeps the capture in place
    // while the engine shuts down.
    test::WarningCapture log;
    test::EngineHarness harness;
    std::vector<Animator*> dancers;
    std::map<std::string, int> posed;
    std::function<void()> firstPoseDoes;
};

TEST_F(AnimationSystemTest, DeactivatedAndDestroyedMembersLeaveTheUpdate) {
    EXPECT_EQ(system().animatorCount(), 3);
    EXPECT_EQ(system().clipPlayerCount(), 3);

    dancers[1]->object().setActive(false);
    harness.scene().destroy(dancers[2]->object());
    harness.frame();
    EXPECT_EQ(posed["A"], 1);
    // Indexing the map adds a missing name with zero, so an object that was never posed reads as
    // 0.
    EXPECT_EQ(posed["B"], 0);
    EXPECT_EQ(posed["C"], 1); // destruction takes effect at the end of the frame
    EXPECT_EQ(system().animatorCount(), 1);
    EXPECT_EQ(system().clipPlayerCount(), 1);

    dancers[1]->object().setActive(true);
    harness.frame();
    EXPECT_EQ(posed["B"], 1);
    // Still 1 from the first frame: C was gone before this one.
    EXPECT_EQ(posed["C"], 1);
    EXPECT_EQ(system().animatorCount(), 2);
}

TEST_F(AnimationSystemTest, MemberDeactivatedByAnotherPoseIsSkippedInThatFrame) {
    // A is posed before B, so B's count of 0 shows that a member's state is looked at when its
    // turn comes, not just when the frame begins.
    firstPoseDoes = [this] { dancers[1]->object().setActive(false); };
    harness.frames(2);
    EXPECT_EQ(posed["A"], 2);
    EXPECT_EQ(posed["B"], 0);
    EXPECT_EQ(posed["C"], 2);
    EXPECT_EQ(system().animatorCount(), 2);
}

TEST_F(AnimationSystemTest, FailingPoseIsReportedAndTheOthersGoOn) {
    firstPoseDoes = [] { throw std::runtime_error("bad pose"); };
    // Two errors for two frames: the failing animator stays in the update and is tried again.
    harness.expectError("bad pose", 2);
    harness.frames(2);
    EXPECT_EQ(posed["B"], 2);
    EXPECT_EQ(posed["C"], 2);
}

TEST_F(AnimationSystemTest, SceneReloadLeavesOnlyTheNewMembers) {
    harness.scene().requestReload();
    harness.frame();
    // A count of 6 would mean that the members of the old scene had stayed beside the new ones.
    EXPECT_EQ(system().animatorCount(), 3);
    EXPECT_EQ(system().clipPlayerCount(), 3);
}

} // namespace
} // namespace brawn
