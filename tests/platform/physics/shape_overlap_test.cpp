/*
 * Checks the geometry under the collision code: whether two shapes overlap, which way and how far
 * the first must move to get out, and where they touch. A table of shape pairs feeds one
 * parameterised test, which also asks each touching pair in swapped order. Separate tests cover
 * contact points, closest points and the step from a collider with its transform to a world-space
 * shape.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/shape_overlap.h"
#include "platform/physics/sphere_collider.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// The columns of the rotation matrix serve as the box's axes, so a yaw turns the x and z axes and
// leaves y upright.
BoxShape box(Vec3 center, Vec3 halfExtents, float yawDegrees = 0) {
    const Quat turn = glm::angleAxis(glm::radians(yawDegrees), math::up);
    return BoxShape{center, glm::mat3_cast(turn), halfExtents};
}

struct OverlapCase {
    const char* name;
    CollisionShape a;
    CollisionShape b;
    bool touching;
    Vec3 normal; // pushes a out of b
    float depth;
};

OverlapCase touching(const char* name, CollisionShape a, CollisionShape b, Vec3 normal,
                     float depth) {
    return {name, a, b, true, normal, depth};
}

// The normal and depth are placeholders: the test returns before it reads them when no overlap is
// expected.
OverlapCase apart(const char* name, CollisionShape a, CollisionShape b) {
    return {name, a, b, false, Vec3{0}, 0};
}

class ShapeOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlapTest, FindsTheWayOutAndTheDepth) {
    const OverlapCase& c = GetParam();
    // The margin of 1e-3 lets shapes with a tiny gap still count as touching. Spheres of radius 1
    // whose centres are 2.0005 apart leave a gap of 0.0005, reported as a depth of -0.0005.
    const auto overlap = findOverlap(c.a, c.b, 1e-3f);
    ASSERT_EQ(overlap.has_value(), c.touching);
    if (!overlap) {
        return;
    }
    EXPECT_NEAR(glm::length(overlap->normal - c.normal), 0, 1e-4f);
    EXPECT_NEAR(overlap->depth, c.depth, 1e-4f);
    EXPECT_FALSE(overlap->points.empty());

    // Swapping the shapes must flip the normal and keep the depth, whichever order the pair of
    // shape types is handled in.
    const auto reversed = findOverlap(c.b, c.a, 1e-3f);
    ASSERT_TRUE(reversed);
    EXPECT_NEAR(glm::length(reversed->normal + c.normal), 0, 1e-4f);
    EXPECT_NEAR(reversed->depth, c.depth, 1e-4f);
}

// Distance from the centre to a vertical edge of a box with half extents of 1; turned by 45
// degrees, that edge lies on the x axis. It is defined above the table because the table's
// initialisers read it.
const float diagonal = std::sqrt(2.0f);

const OverlapCase overlapCases[] = {
    apart("spheresApart", SphereShape{{0, 0, 0}, 1}, SphereShape{{2.1f, 0, 0}, 1}),
    touching("spheresIn", SphereShape{{0, 0, 0}, 1}, SphereShape{{1.5f, 0, 0}, 1}, {-1, 0, 0},
             0.5f),
    touching("spheresJustTouching", SphereShape{{0, 0, 0}, 1}, SphereShape{{0, 2.0005f, 0}, 1},
             {0, -1, 0}, -0.0005f),
    touching("sphereOnBoxTop", SphereShape{{0, 1.4f, 0}, 0.5f}, box(Vec3{0}, Vec3{1}), {0, 1, 0},
             0.1f),
    apart("sphereOffBoxEdge", SphereShape{{1.4f, 1.4f, 0}, 0.5f}, box(Vec3{0}, Vec3{1})),
    touching("sphereInsideBoxLeavesByNearestFace", SphereShape{{0, 0, -0.8f}, 0.5f},
             box(Vec3{0}, Vec3{1}), {0, 0, -1}, 0.7f),
    touching("sphereByTurnedBoxCorner", SphereShape{{diagonal + 0.4f, 0, 0}, 0.5f},
             box(Vec3{0}, Vec3{1}, 45), {1, 0, 0}, 0.1f),
    touching("boxesStacked", box({0, 1.9f, 0}, Vec3{1}), box(Vec3{0}, Vec3{1}), {0, 1, 0}, 0.1f),
    apart("boxesApart", box({2.1f, 0, 0}, Vec3{1}), box(Vec3{0}, Vec3{1})),
    touching("turnedBoxCornerIntoFace", box({1 + diagonal - 0.2f, 0, 0}, Vec3{1}, 45),
             box(Vec3{0}, Vec3{1}), {1, 0, 0}, 0.2f),
    apart("turnedBoxCornerShortOfFace", box({1 + diagonal + 0.1f, 0, 0}, Vec3{1}, 45),
          box(Vec3{0}, Vec3{1})),
};

// GoogleTest wants these names unique and made of letters, digits or underscores, so a new row
// must follow that.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeOverlapTest, ::testing::ValuesIn(overlapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Concentric spheres have no way out of their own; they must still get a usable one.
TEST(ShapeOverlapPointsTest, ConcentricSpheresLeaveUpwards) {
    const auto overlap = findOverlap(SphereShape{{1, 1, 1}, 1}, SphereShape{{1, 1, 1}, 0.5f}, 0);
    ASSERT_TRUE(overlap);
    EXPECT_EQ(overlap->normal, math::up);
    // With no distance between the centres, the depth is the sum of the radii, 1 + 0.5.
    EXPECT_FLOAT_EQ(overlap->depth, 1.5f);
    EXPECT_EQ(overlap->points.size(), 1u);
}

TEST(ShapeOverlapPointsTest, StackedBoxesTouchAtTheCornersOfTheSmallerFace) {
    // The upper box's bottom is at 1.4 - 0.5 = 0.9, inside the lower box whose top is at 1. The
    // points are expected on that bottom face, not on the top of the lower box.
    const auto overlap = findOverlap(box({0, 1.4f, 0}, Vec3{0.5f}), box(Vec3{0}, Vec3{1}), 0);
    ASSERT_TRUE(overlap);
    ASSERT_EQ(overlap->points.size(), 4u);
    for (Vec3 p : overlap->points) {
        EXPECT_NEAR(p.y, 0.9f, 1e-5f);
        EXPECT_NEAR(std::abs(p.x), 0.5f, 1e-5f);
        EXPECT_NEAR(std::abs(p.z), 0.5f, 1e-5f);
    }
}

TEST(ShapeOverlapPointsTest, ClosestPointIsOnTheSurfaceOrThePointItself) {
    const CollisionShape ball = SphereShape{{0, 1, 0}, 1};
    EXPECT_NEAR(glm::length(closestPoint(ball, {0, 5, 0}) - Vec3{0, 2, 0}), 0, 1e-5f);
    EXPECT_EQ(closestPoint(ball, {0, 1.5f, 0}), (Vec3{0, 1.5f, 0}));
    const CollisionShape turned = box(Vec3{0}, Vec3{1}, 45);
    EXPECT_NEAR(glm::length(closestPoint(turned, {5, 0, 0}) - Vec3{diagonal, 0, 0}), 0, 1e-5f);
}

// The colliders' world volumes follow position, rotation and the lossy scale of the parents.
TEST(ColliderShapeTest, VolumesFollowTheTransformChain) {
    test::EngineHarness harness;
    BoxCollider* plank = nullptr;
    SphereCollider* ball = nullptr;
    harness.load([&](Scene& scene) {
        SceneObject& parent = scene.createObject("parent");
        parent.transform().setLocalScale({2, 1, 3});
        parent.transform().setPosition({0, 1, 0});
        SceneObject& child = scene.createObject("child", &parent);
        child.transform().setLocalEulerAngles({0, 90, 0});
        plank = &child.addComponent<BoxCollider>(Vec3{1, 1, 2}, Vec3{0, 0, 1});
        ball = &parent.addComponent<SphereCollider>(0.5f, Vec3{1, 0, 0});
    });
    const auto b = std::get<BoxShape>(plank->worldShape());
    EXPECT_NEAR(glm::length(b.center - Vec3{2, 1, 0}), 0, 1e-5f); // local z turned onto x
    // The scale applies component by component along the chain: half of {1, 1, 2} times {2, 1, 3}
    // gives {1, 0.5, 3}. The child's quarter turn does not swap the factors, although it does turn
    // the centre's offset and the axes.
    EXPECT_NEAR(glm::length(b.halfExtents - Vec3{1, 0.5f, 3}), 0, 1e-5f);
    EXPECT_NEAR(glm::length(b.axes[2] - Vec3{1, 0, 0}), 0, 1e-5f);

    const auto s = std::get<SphereShape>(ball->worldShape());
    // The offset {1, 0, 0} is scaled by 2 on x and then moved up by the parent's position. The
    // radius takes the factor 3 from z, so 0.5 becomes 1.5.
    EXPECT_NEAR(glm::length(s.center - Vec3{2, 1, 0}), 0, 1e-5f);
    EXPECT_NEAR(s.radius, 1.5f, 1e-5f); // by the largest axis of the scale
}

} // namespace
} // namespace brawn
