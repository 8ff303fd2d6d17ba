/*
 * Checks how an Animator runs a controller: typed parameters, transitions, direct jumps, swapped
 * controllers, and poses that write to bones and blend shapes. Most of the tests load the same
 * fighter, set parameters, step frames of a sixtieth of a second and then read the state, its time
 * or a bone. Setting a parameter only stores a value; the next frame takes a matching transition
 * and already runs the pose of the state it arrives in.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/animation/pose_context.h"
#include "platform/core/scene.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

#include "animation_test_support.h"
#include "support/engine_harness.h"

namespace brawn {
namespace {

// A fighter whose arm reaches forward with "point" while pushing, and the pose's view of time.
class AnimatorTest : public testing::Test {
protected:
    // Idle leads to Blend Tree when result is 10, and from there to Win when it is 2. Punch can
    // start from any state and returns to Idle by time alone. The Idle pose writes to this
    // fixture, so the controller must not be posed after the fixture is gone.
    std::shared_ptr<const AnimatorController> fighter() {
        return AnimatorControllerBuilder("Fighter")
            .floatParameter("point", 0.5f)
            .intParameter("result")
            .boolParameter("tired")
            .triggerParameter("punch")
            .state("Idle", 1.0f, true, [this](PoseContext& pose) { idleTime = pose.time(); })
            .state("Blend Tree", 1.0f, true,
                   [](PoseContext& pose) {
                       // Reads the parameter on every pose, so a new value moves the arm without a
                       // change of state.
                       pose.setPosition("Arm", {0, 0, pose.getFloat("point")});
                   })
            .state("Win", 0.5f, false)
            .state("Punch", 0.25f, false)
            .transition("Idle", "Blend Tree")
            .when("result", Condition::Equals, 10)
            .transition("Blend Tree", "Win")
            .when("result", Condition::Equals, 2)
            .anyStateTransition("Punch")
            .when("punch", Condition::If)
            .transition("Punch", "Idle")
            .exitTime(1.0f)
            .build();
    }

    void load(std::shared_ptr<const AnimatorController> controller) {
        harness.load([this, controller](Scene& scene) {
            SceneObject& body = scene.createObject("Fighter");
            SceneObject& shoulder = scene.createObject("Shoulder", &body);
            // The arm hangs two levels below the animator, so finding it by name takes a search
            // deeper than the direct children.
            arm = &scene.createObject("Arm", &shoulder);
            animator = &body.addComponent<Animator>(controller);
        });
    }

    test::WarningCapture log;
    test::EngineHarness harness;
    Animator* animator = nullptr;
    SceneObject* arm = nullptr;
    // Negative, so that a pose that never ran cannot be taken for a measured time.
    float idleTime = -1.0f;
};

TEST_F(AnimatorTest, ParametersOfEachTypeStartAtTheirDefaultsAndHoldWhatIsSet) {
    load(fighter());
    EXPECT_FLOAT_EQ(animator->getFloat("point"), 0.5f);
    EXPECT_EQ(animator->getInteger("result"), 0);
    EXPECT_FALSE(animator->getBool("tired"));

    animator->setFloat("point", 0.75f);
    animator->setInteger("result", 2);
    animator->setBool("tired", true);
    animator->setTrigger("punch");
    EXPECT_FLOAT_EQ(animator->getFloat("point"), 0.75f);
    EXPECT_EQ(animator->getInteger("result"), 2);
    EXPECT_TRUE(animator->getBool("tired"));
    // A trigger is read back as a bool and stays true here because no frame runs that could use it
    // up.
    EXPECT_TRUE(animator->getBool("punch"));
    animator->resetTrigger("punch");
    EXPECT_FALSE(animator->getBool("punch"));

    // A parameter can be reached by name or by hash; what is set through the one is read through
    // both.
    const int result = Animator::stringToHash("result");
    animator->setInteger(result, 11);
    EXPECT_EQ(animator->getInteger("result"), 11);
    EXPECT_EQ(animator->getInteger(result), 11);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(AnimatorTest, IntConditionChangesTheStateAtTheNextUpdateOneTransitionAtATime) {
    load(fighter());
    EXPECT_EQ(animator->currentStateName(), "Idle");
    harness.frame();
    animator->setInteger("result", 10);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    harness.frame();
    EXPECT_EQ(animator->currentStateName(0), "Blend Tree");
    EXPECT_TRUE(animator->isInState(0, "Blend Tree"));
    // The frame that takes a transition leaves the new state at its very start; time is added from
    // the next frame on.
    EXPECT_FLOAT_EQ(animator->normalizedTime(0), 0.0f);

    animator->setInteger("result", 2);
    harness.frame();
    EXPECT_EQ(animator->currentStateName(), "Win");
    // Sixty frames are one second, two lengths of the half-second Win. The state does not loop,
    // yet its time runs past 1 and it stays current.
    harness.frames(60);
    EXPECT_EQ(animator->currentStateName(), "Win"); // no transition leaves it
    EXPECT_GT(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, TriggerIsConsumedByItsTransitionAndExitTimeReturnsAfterOneLength) {
    load(fighter());
    animator->setTrigger("punch");
    harness.frame();
    EXPECT_EQ(animator->currentStateName(), "Punch");
    // If the trigger stayed set, the any-state transition could start the punch again.
    EXPECT_FALSE(animator->getBool("punch"));

    harness.frames(14); // 0.233 s of the 0.25 s punch
    EXPECT_EQ(animator->currentStateName(), "Punch");
    // Sixteen frames make 0.267 s, past the exit time of one length. Fifteen would land exactly on
    // 0.25 s, where rounding could decide the result.
    harness.frames(2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToTheNamedStateAtOnce) {
    load(fighter());
    // The last argument is a fraction of the state's length, so Win starts halfway through, and no
    // frame is needed for it.
    animator->play("Win", 0, 0.5f);
    EXPECT_EQ(animator->currentStateName(), "Win");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    // An unknown state and a layer that does not exist each give a warning and leave the current
    // state alone.
    animator->play("Dance");
    animator->play("Idle", 3);
    EXPECT_EQ(animator->currentStateName(), "Win");
    EXPECT_EQ(log.warnings.size(), 2u);
    // Asking about a missing layer gives an empty name or false instead of an exception.
    EXPECT_EQ(animator->currentStateName(3), "");
    EXPECT_FALSE(animator->isInState(3, "Win"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParameterWarnsOncePerNameAndChangesNothing) {
    load(fighter());
    animator->setInteger("nope", 1);
    animator->setInteger("nope", 2);
    // Two writes and this read use the same unknown name and share one warning; the read falls
    // back to 0.
    EXPECT_EQ(animator->getInteger("nope"), 0);
    // Has to be an ASSERT, because the next lines index the list.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("'nope'"), std::string::npos);
    EXPECT_NE(log.warnings[0].find("'Fighter'"), std::string::npos);

    animator->setInteger("point", 1); // "point" is a float on this controller
    animator->setInteger("point", 1);
    EXPECT_EQ(log.warnings.size(), 2u);
    EXPECT_FLOAT_EQ(animator->getFloat("point"), 0.5f);

    // A hash that matches no parameter is reported too, the third warning after "nope" and
    // "point".
    animator->setBool(Animator::stringToHash("other"), true);
    EXPECT_EQ(log.warnings.size(), 3u);
}

TEST_F(AnimatorTest, SwappingControllersKeepsMatchingValuesAndRestartsInTheDefaultState) {
    load(fighter());
    animator->setFloat("point", 0.8f);
    // Moves the fighter out of its default state first, so that the restart after the swap can be
    // seen.
    animator->setInteger("result", 10);
    harness.frame();
    ASSERT_EQ(animator->currentStateName(), "Blend Tree");

    // Shares "point" with the fighter as a float, but declares "result" as a float where the
    // fighter has an int, so just one of the two values can carry over.
    auto tattoo = AnimatorControllerBuilder("Tattoo")
                      .floatParameter("point")
                      .floatParameter("result", 4.0f)
                      .intParameter("player", 3)
                      .state("Pose", 1.0f, true)
                      .state("Flex", 1.0f, true)
                      .layer("Face")
                      .state("Blink", 1.0f, true)
                      .build();
    animator->setController(tattoo);
    EXPECT_EQ(animator->controller(), tattoo);
    EXPECT_FLOAT_EQ(animator->getFloat("point"), 0.8f);  // same name and type: kept
    EXPECT_FLOAT_EQ(animator->getFloat("result"), 4.0f); // same name, other type: default
    EXPECT_EQ(animator->getInteger("player"), 3);
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->currentStateName(0), "Pose");
    EXPECT_EQ(animator->currentStateName(1), "Blink");

    // Setting the controller that is already in place is no swap: Flex survives, where a restart
    // would go back to Pose.
    animator->play("Flex");
    animator->setController(tattoo);
    EXPECT_EQ(animator->currentStateName(), "Flex");

    // Null is accepted and leaves no current state. The frame that follows checks that an update
    // copes without a controller.
    animator->setController(nullptr);
    EXPECT_EQ(animator->currentStateName(), "");
    harness.frame();
}

TEST_F(AnimatorTest, PoseDrivesAChildBoneFromAParameter) {
    load(fighter());
    animator->setInteger("result", 10);
    animator->setFloat("point", 0.3f);
    // One frame is enough for both the transition into Blend Tree and the first run of its pose.
    harness.frame();
    EXPECT_FLOAT_EQ(arm->transform().localPosition().z, 0.3f);

    animator->setFloat("point", 0.7f);
    harness.frame();
    EXPECT_FLOAT_EQ(arm->transform().localPosition().z, 0.7f);
}

TEST_F(AnimatorTest, PoseSeesTheLoopPhaseWhileNormalizedTimeCountsLengths) {
    load(fighter());
    animator->setSpeed(2.0f);
    // Idle is one second long, so 1.5 s of animation count as 1.5 lengths, while the pose is given
    // what remains after the full loop, 0.5.
    harness.frames(45); // 0.75 s at double speed
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, 1e-3f);
    EXPECT_NEAR(idleTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, DisabledAnimatorNeitherAdvancesNorTransitionsNorPoses) {
    load(fighter());
    animator->play("Blend Tree");
    animator->setFloat("point", 0.9f);
    // This already meets the condition for leaving Blend Tree, so only the disabled animator holds
    // the change back.
    animator->setInteger("result", 2);
    animator->setEnabled(false);
    harness.frames(10);
    EXPECT_EQ(animator->currentStateName(), "Blend Tree");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
    // Also shows that play writes no pose by itself, or the arm would be at 0.5, the default of
    // "point".
    EXPECT_FLOAT_EQ(arm->transform().localPosition().z, 0.0f);

    animator->setEnabled(true);
    // The waiting value of result is acted on in the first frame after enabling.
    harness.frame();
    EXPECT_EQ(animator->currentStateName(), "Win");
}

TEST_F(AnimatorTest, MissingBoneIsWarnedOnceAndTheRestOfThePoseApplies) {
    load(AnimatorControllerBuilder("Crooked")
             .state("Reach", 1.0f, true,
                    [](PoseContext& pose) {
                        // There is no "Elbow" in the hierarchy. The call must return so that the
                        // scale on the next line is still applied, and three frames must give one
                        // warning, not three.
                        pose.setEulerAngles("Elbow", {0, 90, 0});
                        pose.setScale("Arm", {2, 2, 2});
                    })
             .build());
    harness.frames(3);
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_FLOAT_EQ(arm->transform().localScale().x, 2.0f);
}

TEST_F(AnimatorTest, PoseWeighsBlendShapesByIndexAndByName) {
    auto mesh = std::make_shared<Mesh>("Torso");
    // Each shape lists one offset per vertex, hence three entries. The order of adding sets the
    // index: Flex is 0 and Smile is 1.
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->addBlendShape("Flex", {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    mesh->addBlendShape("Smile", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    load(AnimatorControllerBuilder("Muscles")
             .floatParameter("point")
             .state("Flex", 1.0f, true,
                    [](PoseContext& pose) {
                        // Weights are given in percent here: 0.25 becomes 25.
                        pose.setBlendShapeWeight("Arm", 0, pose.getFloat("point") * 100.0f);
                        pose.setBlendShapeWeight("Arm", "Smile", 40.0f);
                        // This call and the two after it have no target: no shape has this name,
                        // the mesh has no index 7, and "Shoulder" has no renderer. None of them
                        // may stop the pose.
                        pose.setBlendShapeWeight("Arm", "Frown", 40.0f);
                        pose.setBlendShapeWeight("Arm", 7, 40.0f);
                        pose.setBlendShapeWeight("Shoulder", 0, 40.0f);
                    })
             .build());
    // Added before the first frame, so the first pose already finds the mesh.
    auto& skin = arm->addComponent<SkinnedMeshRenderer>(mesh);
    animator->setFloat("point", 0.25f);
    harness.frames(3);
    EXPECT_FLOAT_EQ(skin.blendShapeWeight(0), 25.0f);
    EXPECT_FLOAT_EQ(skin.blendShapeWeight(1), 40.0f);
    // One line for the missing shapes of "Arm" and one for "Shoulder", which has no mesh.
    EXPECT_EQ(log.warnings.size(), 2u);
}

} // namespace
} // namespace brawn
