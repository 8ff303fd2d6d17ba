/*
 * Checks how a camera maps world points to screen pixels and back, using a scene with one tagged
 * camera on a 540 by 960 screen. SetUp builds that scene through the harness, and the tests reach
 * the camera through a plain pointer into it. The expected numbers follow from the screen size and
 * the camera's default lens, which no test changes. The last test adds more cameras to see which
 * one Camera::main picks.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.engine().screen() = {540, 960};
        harness.load([&](Scene& s) {
            SceneObject& o = s.createObject("Main Camera");
            o.setTag("MainCamera");
            o.transform().setPosition({1, 4, -10});
            // The offset, tilted pose makes the tests that keep it cover rotation and translation
            // as well as projection.
            o.transform().setEulerAngles({15, 30, 0});
            camera = &o.addComponent<Camera>();
        });
    }

    test::EngineHarness harness;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PointAheadOnTheViewAxisIsTheScreenCentre) {
    const Vec3 ahead = camera->transform().position() + camera->transform().forward() * 7.0f;
    expectNear(camera->worldToScreenPoint(ahead), {270, 480, 7});
}

TEST_F(CameraTest, ScreenEdgesSpanTheFieldOfView) {
    camera->transform().setPosition({0, 0, 0});
    camera->transform().setRotation(math::identity());
    // At depth 10 a 60 degree vertical view reaches tan(30) * 10 = 5.77 up, which must land on the
    // top edge, 960. Sideways the reach shrinks with the aspect, 5.77 * 540 / 960 = 3.25, and must
    // land on 540.
    const float halfHeight = std::tan(glm::radians(30.0f)) * 10.0f;
    expectNear(camera->worldToScreenPoint({0, halfHeight, 10}), {270, 960, 10});
    expectNear(camera->worldToScreenPoint({halfHeight * 540.0f / 960.0f, 0, 10}), {540, 480, 10});
    EXPECT_LT(camera->worldToScreenPoint({0, 0, -3}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, WorldToScreenAndBackReturnsThePoint) {
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{3, 6, 2}, Vec3{-2, 1, 12}, Vec3{1.4f, 4.1f, 0.32f}}) {
        const Vec3 screen = camera->worldToScreenPoint(world);
        ASSERT_GT(screen.z, 0);
        expectNear(camera->screenToWorldPoint(screen), world);
    }
}

TEST_F(CameraTest, MatricesProjectLikeTheConversions) {
    const Vec3 world{2, 3, 5};
    const Vec4 clip = camera->projectionMatrix() * camera->viewMatrix() * Vec4(world, 1);
    const Vec3 screen = camera->worldToScreenPoint(world);
    // Dividing by w gives -1 to 1 across the screen, so adding 1 and multiplying by half the size
    // gives pixels.
    EXPECT_NEAR((clip.x / clip.w + 1) * 270, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 480, screen.y, 1e-2f);
    EXPECT_NEAR(clip.w, screen.z, 1e-3f);
    // Depth runs from -1 at the near plane to 1 at the far plane.
    const Vec4 near = camera->projectionMatrix() * Vec4(0, 0, camera->nearClipPlane, 1);
    EXPECT_NEAR(near.z / near.w, -1, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    Scene& s = harness.scene();
    s.createObject("untagged").addComponent<Camera>();
    EXPECT_EQ(Camera::main(s), camera);

    camera->setEnabled(false);
    EXPECT_EQ(Camera::main(s), nullptr) << "an untagged camera never counts";

    SceneObject& second = s.createObject("second");
    second.setTag("MainCamera");
    Camera& backup = second.addComponent<Camera>();
    EXPECT_EQ(Camera::main(s), &backup);

    camera->setEnabled(true);
    EXPECT_EQ(Camera::main(s), camera);
    // Switching off the object must rule the camera out too, although the component itself is
    // enabled again.
    camera->object().setActive(false);
    EXPECT_EQ(Camera::main(s), &backup);
}

} // namespace
} // namespace brawn
