/*
 * Drives bodies through the physics world in steps of 0.02 s and checks where they end up, how
 * fast they move and which contacts were reported. A test typically builds its objects in the
 * callback given to `harness.load`, keeps raw pointers to the bodies, then applies pushes and
 * steps the world. The pointers are used after the callback has returned, so they rely on the
 * loaded scene keeping its objects alive. Contacts come back through `journal`, which the recorder
 * on the floor fills.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

#include "contact_recorder.h"
#include "support/engine_harness.h"

namespace brawn {
namespace {

using test::ContactRecorder;
using test::Journal;

class RigidbodyTest : public ::testing::Test {
protected:
    // The step length is fixed, so 50 steps make one simulated second. The expected speeds and
    // heights below are worked out from this 0.02.
    void steps(int count) { harness.frames(count, 0.02); }

    // A 10 x 1 x 10 floor whose top is at y = 0.
    SceneObject& floor(Scene& scene) {
        SceneObject& o = scene.createObject("floor");
        o.transform().setPosition({0, -0.5f, 0});
        o.addComponent<BoxCollider>(Vec3{10, 1, 10});
        // Only the floor carries a recorder, so an entry names the floor first and then the object
        // that touched it.
        o.addComponent<ContactRecorder>(journal, "floor");
        return o;
    }
    Rigidbody& body(Scene& scene, const char* name, Vec3 at) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        return o.addComponent<Rigidbody>();
    }

    test::EngineHarness harness;
    Journal journal;
};

TEST_F(RigidbodyTest, FallingSphereLandsOnABoxAndStops) {
    Rigidbody* ball = nullptr;
    harness.load([&](Scene& scene) {
        floor(scene);
        ball = &body(scene, "ball", {0, 3, 0});
        ball->object().addComponent<SphereCollider>(0.5f);
    });
    steps(25);
    // 25 steps are 0.5 s, in which free fall covers 0.5 * 9.81 * 0.25 = 1.23, so the ball must be
    // below about 1.87. The extra 0.1 leaves room for the error of stepping.
    EXPECT_LT(ball->transform().position().y, 3 - 0.5f * 9.81f * 0.25f + 0.1f); // it falls
    steps(125);

    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(glm::length(ball->velocity()), 0, 1e-3f);
    EXPECT_EQ(journal, (Journal{"floor:contact:ball"})); // touched once, and stayed
}

TEST_F(RigidbodyTest, SlidingBoxComesToRestOnTheFloor) {
    Rigidbody* crate = nullptr;
    harness.load([&](Scene& scene) {
        floor(scene);
        crate = &body(scene, "crate", {0, 1, 0});
        crate->object().addComponent<BoxCollider>();
    });
    // Without friction a speed of 3 would cover 15 units in the 5 s below, far past the floor's
    // edge at x = 5. The two bounds on x ask for a slide that really happens and then ends.
    crate->addForce({3, 0, 0}, ForceMode::VelocityChange);
    steps(250);

    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(glm::length(crate->velocity()), 0, 1e-3f);
    EXPECT_GT(crate->transform().position().x, 0.5f);
    EXPECT_LT(crate->transform().position().x, 3.0f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float velocityAfterOneStep; // along x, with a push of 10 along x and no gravity
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ScalesByMassOnlyWhereTheModeSays) {
    const ForceCase c = GetParam();
    Rigidbody* b = nullptr;
    harness.load([&](Scene& scene) { b = &body(scene, "b", Vec3{0}); });
    b->setMass(c.mass);
    b->setUseGravity(false);
    b->addForce({10, 0, 0}, c.mode);
    steps(1);
    EXPECT_NEAR(b->velocity().x, c.velocityAfterOneStep, 1e-5f);
    // The step has to update the velocity first and move with the new value: a speed of 2.5 gives
    // 0.05 after one step, where moving with the old speed would give 0.
    EXPECT_NEAR(b->transform().position().x, c.velocityAfterOneStep * 0.02f, 1e-6f);
    steps(1); // step forces are used up by their step
    EXPECT_NEAR(b->velocity().x, c.velocityAfterOneStep, 1e-5f);
}

// With mass 4, a push of 10 gives 10 / 4 = 2.5 as an impulse, 10 / 4 * 0.02 = 0.05 as a force and
// 10 * 0.02 = 0.2 as an acceleration. A velocity change gives 10 for mass 1 and mass 50 alike.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::VelocityChange, 1, 10},
                                           ForceCase{ForceMode::VelocityChange, 50, 10},
                                           ForceCase{ForceMode::Impulse, 4, 2.5f},
                                           ForceCase{ForceMode::Force, 4, 0.05f},
                                           ForceCase{ForceMode::Acceleration, 4, 0.2f}));

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndForces) {
    Rigidbody* b = nullptr;
    harness.load([&](Scene& scene) { b = &body(scene, "b", {0, 2, 0}); });
    b->setKinematic(true);
    b->addForce({0, 25, 0}, ForceMode::VelocityChange);
    steps(10);
    // Compared exactly, since the steps must leave the pose and the velocity untouched rather than
    // nearly so.
    EXPECT_EQ(b->transform().position(), (Vec3{0, 2, 0}));
    EXPECT_EQ(b->velocity(), Vec3{0});
}

TEST_F(RigidbodyTest, BodyTurnedSimulatedIsThrownByVelocityChangesWhateverItsMass) {
    Rigidbody* light = nullptr;
    Rigidbody* heavy = nullptr;
    harness.load([&](Scene& scene) {
        light = &body(scene, "light", {0, 0, 0});
        heavy = &body(scene, "heavy", {5, 0, 0});
        heavy->setMass(80);
    });
    for (Rigidbody* b : {light, heavy}) {
        b->setKinematic(true);
    }
    // One step passes while both are kinematic, so the switch below happens on bodies the world
    // has already stepped in that state.
    steps(1);
    for (Rigidbody* b : {light, heavy}) {
        b->setKinematic(false);
        b->addForce(math::up * 25.0f, ForceMode::VelocityChange);
        b->addForce(-math::forward * 25.0f, ForceMode::VelocityChange);
    }
    steps(1);
    EXPECT_EQ(light->velocity(), heavy->velocity());
    // Both pushes add up within the one step, and gravity takes 9.81 * 0.02 = 0.196 off the upward
    // 25 in that same step.
    EXPECT_NEAR(light->velocity().y, 25 - 9.81f * 0.02f, 1e-4f);
    EXPECT_NEAR(light->velocity().z, -25, 1e-5f);
}

TEST_F(RigidbodyTest, HeadOnBodiesOfEqualMassStopEachOther) {
    Rigidbody* left = nullptr;
    Rigidbody* right = nullptr;
    harness.load([&](Scene& scene) {
        left = &body(scene, "left", {-2, 0, 0});
        right = &body(scene, "right", {2, 0, 0});
        for (Rigidbody* b : {left, right}) {
            b->setUseGravity(false);
            b->object().addComponent<SphereCollider>(0.5f);
        }
    });
    // The centres start 4 apart and the spheres touch at 1, so a closing speed of 10 brings them
    // together after 0.3 s, or 15 steps. The remaining 35 would expose a bounce.
    left->setVelocity({5, 0, 0});
    right->setVelocity({-5, 0, 0});
    steps(50);
    EXPECT_NEAR(left->velocity().x, 0, 1e-4f);
    EXPECT_NEAR(right->velocity().x, 0, 1e-4f);
    EXPECT_NEAR(right->transform().position().x - left->transform().position().x, 1, 1e-3f);
    // The midpoint stays at 0 only if both bodies are pushed apart by the same amount.
    EXPECT_NEAR(left->transform().position().x + right->transform().position().x, 0, 1e-4f);
}

TEST_F(RigidbodyTest, ChildColliderMovesAndStopsWithItsParentsBody) {
    Rigidbody* b = nullptr;
    harness.load([&](Scene& scene) {
        floor(scene);
        b = &body(scene, "rig", {0, 2, 0});
        SceneObject& foot = scene.createObject("foot", &b->object());
        // The foot's lowest point is 1 + 0.25 below the body, which therefore rests at 1.25. The
        // journal must name the object that owns the collider, not the parent that owns the body.
        foot.transform().setLocalPosition({0, -1, 0});
        foot.addComponent<SphereCollider>(0.25f);
    });
    steps(150);
    EXPECT_NEAR(b->transform().position().y, 1.25f, 0.01f);
    EXPECT_EQ(journal, (Journal{"floor:contact:foot"}));
}

TEST_F(RigidbodyTest, MassMustBeAboveZero) {
    Rigidbody* b = nullptr;
    harness.load([&](Scene& scene) { b = &body(scene, "b", Vec3{0}); });
    EXPECT_THROW(b->setMass(0), std::invalid_argument);
    EXPECT_THROW(b->setMass(-1), std::invalid_argument);
    // A refused mass must leave the earlier value in place, here the default of 1.
    EXPECT_EQ(b->mass(), 1);
}

} // namespace
} // namespace brawn
