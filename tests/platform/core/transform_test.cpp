/*
 * Checks that world poses follow from the chain of parents, that reparenting can keep either the
 * world pose or the local values, and that the math and random helpers hold to their rules at the
 * edges. The transform tests build a small scene first and set the poses afterwards, comparing
 * vectors within a tolerance because rotations leave small rounding errors.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformTest, WorldValuesFollowTheParentChain) {
    test::EngineHarness h;
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
    h.load([&](Scene& s) {
        parent = &s.createObject("p");
        child = &s.createObject("c", parent);
    });
    parent->transform().setLocalPosition({1, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    // The parent scales (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds its own (1, 0, 0),
    // which gives (3, 0, 0). The inverse below undoes these steps in reverse order.
    child->transform().setLocalPosition({0, 0, 1});
    // Turning 90 degrees about y takes forward (z) to right (x).
    expectNear(child->transform().position(), {3, 0, 0});
    expectNear(child->transform().forward(), {1, 0, 0});
    expectNear(child->transform().lossyScale(), {2, 2, 2});
    expectNear(parent->transform().inverseTransformPoint({3, 0, 0}), {0, 0, 1});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
    test::EngineHarness h;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    h.load([&](Scene& s) {
        a = &s.createObject("a");
        b = &s.createObject("b");
    });
    a->transform().setPosition({5, 0, 0});
    a->transform().setEulerAngles({0, 45, 0});
    b->transform().setPosition({1, 2, 3});
    b->setParent(a, true);
    expectNear(b->transform().position(), {1, 2, 3});
    b->setParent(nullptr, true);
    expectNear(b->transform().position(), {1, 2, 3});
    // Without a parent, b's local position equals its world position (1, 2, 3). With false those
    // numbers are kept as local values, so b moves in the world.
    b->setParent(a, false);
    expectNear(b->transform().localPosition(), {1, 2, 3});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    // Written as 355 and not -5 because the angle is expected back as a positive one.
    const Vec3 angles{-5.0f + 360.0f, 90.0f, 10.0f};
    const Vec3 back = math::toEuler(math::fromEuler(angles));
    expectNear(back, angles, 1e-2f);
}

TEST(MathTest, EngineHelpersKeepTheirSemantics) {
    EXPECT_FLOAT_EQ(math::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // A full step would reach 12, so the move stops at the target.
    EXPECT_FLOAT_EQ(math::moveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // The factor is limited to 1; otherwise 2 would give 20.
    EXPECT_FLOAT_EQ(math::lerp(0.0f, 10.0f, 2.0f), 10.0f);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(math::roundToInt(2.5f), 2);
    EXPECT_EQ(math::roundToInt(3.5f), 4);
    expectNear(math::normalizedOrZero(Vec3(0.000001f, 0, 0)), {0, 0, 0});
    // Carries the velocity from one smoothDamp call to the next. The 600 steps of 1/60 make ten
    // seconds, ample for a smoothing time of 0.3.
    Vec3 v{0};
    Vec3 p{0};
    for (int i = 0; i < 600; ++i) {
        p = math::smoothDamp(p, {10, 0, 0}, v, 0.3f, 1.0f / 60);
    }
    expectNear(p, {10, 0, 0}, 1e-3f);
}

TEST(RandomTest, RangesKeepTheirEnds) {
    Random r(3);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(2, 4);
        // For integers the upper end is left out, whereas the float range may reach both ends.
        ASSERT_TRUE(v == 2 || v == 3);
        sawMin |= v == 2;
        const float f = r.range(4.0f, 5.1f);
        ASSERT_GE(f, 4.0f);
        ASSERT_LE(f, 5.1f);
    }
    EXPECT_TRUE(sawMin);
    // An empty integer range gives its lower end.
    EXPECT_EQ(r.range(5, 5), 5);
    Random a(9);
    Random b(9);
    EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

} // namespace
} // namespace brawn
