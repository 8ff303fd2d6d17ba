/*
 * Checks how a camera rig frames a group of targets: it takes the centre of their bounding box,
 * adds the framing's offset and glides the camera there with a damped velocity, in those game
 * states that permit following. The fixture builds the controller, the camera, two targets and the
 * rig, and a test must call `start` before it touches `rig`. After that, tests change the game
 * state or the rig's fields between frames and compare the camera's position.
 */
#include <ostream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "game/camera/mt_camera_sys.h"
#include "game/flow/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

constexpr Vec3 cameraStart{0, 10, -10};
constexpr Vec3 offset{0, 3, -6};

// A state camera framing two targets at (0, 0, 0) and (4, 2, 0), under a controller that
// starts in `state`.
class MtCameraSysTest : public ::testing::Test {
protected:
    // The state is a parameter of `start` and not part of a SetUp, because the controller receives
    // it on construction and the parameterised test needs a different one for each case.
    void start(GameState state) {
        harness.load([this, state](Scene& scene) {
            scene.createObject("Game").addComponent<UiManager>(state);
            SceneObject& cameraObject = scene.createObject("StateCamera");
            cameraObject.transform().setPosition(cameraStart);
            Camera& camera = cameraObject.addComponent<Camera>();
            SceneObject& a = scene.createObject("A");
            SceneObject& b = scene.createObject("B");
            b.transform().setPosition({4, 2, 0});
            rig = &scene.createObject("Rig").addComponent<MtCameraSys>();
            rig->willMoveThis = camera;
            // This adds a single framing, at index 0, the one `NormalCamera` uses; `DevilCamera`
            // therefore has no entry. Target A is left at its initial position, the origin.
            rig->cameraProperties.emplace_back(
                std::vector<Ref<Transform>>{a.transform(), b.transform()}, offset);
        });
    }
    Vec3 cameraAt() { return rig->willMoveThis->transform().position(); }
    // The box from (0,0,0) to (4,2,0) has its centre at (2,1,0), so the goal is (2,4,-6).
    Vec3 goal() const { return Vec3{2, 1, 0} + offset; }

    test::EngineHarness harness;
    MtCameraSys* rig = nullptr;
};

TEST_F(MtCameraSysTest, TheCentreIsThatOfTheTargetsBoundingBox) {
    start(GameState::Play);
    auto at = [this](std::vector<Vec3> points) {
        std::vector<Ref<Transform>> targets;
        for (Vec3 p : points) {
            SceneObject& o = harness.scene().createObject("Target");
            o.transform().setPosition(p);
            targets.emplace_back(o.transform());
        }
        return rig->GetCenterPoint(targets);
    };
    EXPECT_EQ(at({{3, -1, 7}}), Vec3(3, -1, 7));
    EXPECT_EQ(at({{0, 0, 0}, {4, 2, 0}}), Vec3(2, 1, 0));
    // The mean x of these points would be 5/3, while the middle of the extremes 0 and 4 is 2;
    // points inside the box have no influence.
    EXPECT_EQ(at({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}), Vec3(2, 0, 0)) << "not the average";
    EXPECT_THROW(rig->GetCenterPoint({}), std::out_of_range);
}

struct FollowCase {
    GameState state;
    bool follows;
    friend void PrintTo(const FollowCase& c, std::ostream* os) { *os << toString(c.state); }
};

class MtCameraSysStateTest : public MtCameraSysTest,
                             public ::testing::WithParamInterface<FollowCase> {};

TEST_P(MtCameraSysStateTest, TheCameraGlidesOnlyInTheStatesThatAllowIt) {
    start(GetParam().state);
    harness.frames(10);
    EXPECT_EQ(rig->CanFollow(), GetParam().follows);
    // Ten frames are enough to show movement, not arrival: the comparison asks just whether the
    // camera has left its start.
    EXPECT_EQ(cameraAt() != cameraStart, GetParam().follows);
}

INSTANTIATE_TEST_SUITE_P(
    States, MtCameraSysStateTest,
    ::testing::Values(FollowCase{GameState::Splash, true}, FollowCase{GameState::BeforePlay, false},
                      FollowCase{GameState::Play, true}, FollowCase{GameState::Closed, true},
                      FollowCase{GameState::Win, false}, FollowCase{GameState::Loss, false}));

TEST_F(MtCameraSysTest, APauseKeepsPositionAndVelocityForWhenFollowingResumes) {
    start(GameState::Play);
    harness.frames(10);
    UiManager::Instance->StateOfGame(GameState::BeforePlay);
    const Vec3 stoppedAt = cameraAt();
    // A separate copy, so that it can be compared with the rig's velocity after the pause and then
    // be handed to `smoothDamp` without touching the rig.
    Vec3 velocity = rig->velocity;
    ASSERT_NE(velocity, Vec3(0));
    harness.frames(20);
    EXPECT_EQ(cameraAt(), stoppedAt);
    EXPECT_EQ(rig->velocity, velocity);

    UiManager::Instance->StateOfGame(GameState::Play);
    harness.frame();
    // Repeats the step the rig should make on its first frame after the pause, from the saved
    // position and velocity. The comparison is exact, so a velocity reset during the pause or a
    // different time step would fail it.
    const Vec3 expected = math::smoothDamp(stoppedAt, goal(), velocity, rig->smoothTime,
                                           static_cast<float>(test::EngineHarness::frameTime));
    EXPECT_EQ(cameraAt(), expected);
}

TEST_F(MtCameraSysTest, TheCameraApproachesAStillGoalWithoutOvershooting) {
    start(GameState::Play);
    // The camera starts at (0,10,-10) and the goal is (2,4,-6), so y has to fall from 10 to 4 and
    // z has to rise from -10 to -6. Crossing either value would be an overshoot, even if the
    // distance still shrank.
    float last = glm::length(cameraAt() - goal());
    for (int i = 0; i < 300; ++i) {
        harness.frame();
        const Vec3 p = cameraAt();
        const float distance = glm::length(p - goal());
        ASSERT_LE(distance, last);
        ASSERT_GE(p.y, goal().y) << "from above, never below";
        ASSERT_LE(p.z, goal().z) << "from behind, never past";
        last = distance;
    }
    EXPECT_NEAR(last, 0.0f, 1e-3f);
}

TEST_F(MtCameraSysTest, AStateWithoutAFramingOrTargetsLeavesTheCameraWhereItIs) {
    start(GameState::Play);
    rig->stateOfCamera = CameraState::DevilCamera;
    harness.frames(5);
    EXPECT_EQ(cameraAt(), cameraStart);
    // The frames above leave the camera in place without a framing for this state, but a direct
    // call for the same state throws.
    EXPECT_THROW(rig->CameraStateMove(CameraState::DevilCamera), std::out_of_range);

    rig->stateOfCamera = CameraState::NormalCamera;
    // The framing itself exists here and only its targets are gone, so this covers the other way
    // of having nothing to frame.
    rig->cameraProperties[0].targets.clear();
    harness.frames(5);
    EXPECT_EQ(cameraAt(), cameraStart);
}

} // namespace
} // namespace brawn
