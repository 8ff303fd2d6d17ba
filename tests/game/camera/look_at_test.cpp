/*
 * Checks two components that turn an object relative to a camera: each test builds a small scene
 * in an engine harness, runs frames and compares the transform's axes with vectors worked out by
 * hand. Component pointers are taken while the scene loads and read after a frame, so they hold
 * only as long as that harness lives.
 */
#include <gtest/gtest.h>

#include "game/camera/look_at.h"
#include "game/camera/look_to_camera.h"
#include "platform/core/scene.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-5f)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(LookToCameraTest, TheForwardAxisPointsFromTheCameraThroughTheObject) {
    test::EngineHarness harness;
    LookToCamera* sign = nullptr;
    harness.load([&](Scene& scene) {
        SceneObject& camera = scene.createObject("Camera");
        camera.transform().setPosition({4, 0, 3});
        SceneObject& board = scene.createObject("Board");
        board.transform().setPosition({1, 0, -1});
        sign = &board.addComponent<LookToCamera>();
        sign->myTransform = board.transform();
        sign->gameCameraTransform = camera.transform();
    });
    harness.frame();
    // The direction is camera minus board, (4,0,3) - (1,0,-1) = (3,0,4), of length 5. The forward
    // axis is its negated unit vector, (-0.6,0,-0.8), so the board looks away from the camera.
    EXPECT_EQ(sign->direction, Vec3(3, 0, 4));
    expectNear(sign->myTransform->forward(), Vec3(-0.6f, 0, -0.8f));
    expectNear(sign->myTransform->up(), math::up);

    sign->gameCameraTransform->setPosition(sign->myTransform->position());
    harness.frame(); // on the camera itself there is no way to face: the rotation stays
    expectNear(sign->myTransform->forward(), Vec3(-0.6f, 0, -0.8f));
}

TEST(LookAtTest, TheObjectFacesTheMainCameraOrStaysWithoutOne) {
    for (const bool withCamera : {true, false}) {
        test::EngineHarness harness;
        lookAt* face = nullptr;
        harness.load([&](Scene& scene) {
            SceneObject& camera = scene.createObject("Main Camera");
            camera.transform().setPosition({0, 3, -4});
            if (withCamera) {
                camera.setTag("MainCamera");
            }
            face = &scene.createObject("Face").addComponent<lookAt>();
        });
        harness.frame();
        // Here forward points at the camera: (0,3,-4) from the origin, divided by its length 5.
        // Without the tag the rotation keeps its initial forward, (0,0,1).
        expectNear(face->transform().forward(), withCamera ? Vec3(0, 0.6f, -0.8f) : Vec3(0, 0, 1));
    }
}

} // namespace
} // namespace brawn
