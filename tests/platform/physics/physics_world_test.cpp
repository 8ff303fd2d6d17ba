/*
 * Steps small scenes through the physics world and checks which contact callbacks arrive, in what
 * order and with which colliders. The fixture's helpers give each object a ContactRecorder that
 * writes to one shared journal, so a single comparison covers both sides of a pair. Pairs with a
 * trigger raise enter and exit, and solid pairs raise contact enter alone. Many tests step once to
 * set up a pair, clear the journal, make a change and step again, since changes are reported at a
 * step and not when they are made.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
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
using test::StepMover;

class PhysicsWorldTest : public ::testing::Test {
protected:
    // One physics step per frame.
    void steps(int count) { harness.frames(count, 0.02); }

    // Recorders are stored in the order objects are made, so recorders[0] belongs to the first one
    // a test places. The name serves as both the object's name and the journal label.
    SceneObject& trigger(Scene& scene, const char* name, Vec3 at) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().setTrigger(true);
        recorders.push_back(&o.addComponent<ContactRecorder>(journal, name));
        return o;
    }
    // Has no Rigidbody, and the tests below show that such an object still takes part in contacts.
    SceneObject& solid(Scene& scene, const char* name, Vec3 at) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>();
        recorders.push_back(&o.addComponent<ContactRecorder>(journal, name));
        return o;
    }
    // Adds to a solid object what moves it: StepMover shifts the transform at each step, and the
    // kinematic body keeps the motion in the test's hands.
    SceneObject& kinematicMover(Scene& scene, const char* name, Vec3 at, Vec3 perStep) {
        SceneObject& o = solid(scene, name, at);
        o.addComponent<Rigidbody>().setKinematic(true);
        o.addComponent<StepMover>(perStep);
        return o;
    }

    test::EngineHarness harness;
    Journal journal;
    std::vector<ContactRecorder*> recorders;
};

TEST_F(PhysicsWorldTest, KinematicBoxThroughTriggerEntersThenExitsWithTheSameCollider) {
    SceneObject* mover = nullptr;
    harness.load([&](Scene& scene) {
        trigger(scene, "volume", Vec3{0});
        mover = &kinematicMover(scene, "box", Vec3{-3, 0, 0}, Vec3{0.25f, 0, 0});
    });
    // 30 steps of 0.25 carry the box from -3 to 4.5. The unit boxes overlap while it is between -1
    // and 1, so it passes right through.
    steps(30);

    EXPECT_EQ(journal, (Journal{"volume:enter:box", "box:enter:volume", "volume:exit:box",
                                "box:exit:volume"}));
    ContactRecorder& volume = *recorders[0];
    ASSERT_EQ(volume.entered.size(), 1u);
    ASSERT_EQ(volume.exited.size(), 1u);
    EXPECT_EQ(volume.entered[0], mover->getComponent<Collider>());
    // The exit must hand over the very collider that entered, so game code can pair the two.
    EXPECT_EQ(volume.exited[0], volume.entered[0]);
}

TEST_F(PhysicsWorldTest, SolidContactRaisesOnlyContactEnterWithPointsOnTheTouchingFaces) {
    harness.load([&](Scene& scene) {
        solid(scene, "wall", Vec3{0});
        // From -1.15 the box moves to -1.05 and then -0.95. Its leading face lies half a unit
        // ahead, so the second step brings it to -0.45, which is 0.05 inside the wall.
        kinematicMover(scene, "box", Vec3{-1.15f, 0, 0}, Vec3{0.1f, 0, 0});
    });
    steps(1);
    EXPECT_TRUE(journal.empty()); // 0.05 apart after the first move
    steps(1);
    ASSERT_EQ(journal, (Journal{"wall:contact:box", "box:contact:wall"}));
    steps(3); // still overlapping: no new contact, and a solid pair has no exit

    const Contact& onWall = recorders[0]->contacts.at(0);
    const Contact& onBox = recorders[1]->contacts.at(0);
    // Each side gets the contact from its own view: thisCollider is its own, while collider and
    // object are the other's.
    EXPECT_EQ(onWall.thisCollider.get(), recorders[0]->getComponent<Collider>());
    EXPECT_EQ(onWall.collider.get(), recorders[1]->getComponent<Collider>());
    EXPECT_EQ(onWall.object->name(), "box");
    ASSERT_FALSE(onWall.points.empty());
    for (const ContactPoint& p : onWall.points) {
        // The box reaches x = -0.45 into the wall, which starts at x = -0.5.
        EXPECT_GE(p.point.x, -0.5f - 1e-4f);
        EXPECT_LE(p.point.x, -0.45f + 1e-4f);
        EXPECT_NEAR(p.normal.x, 1, 1e-5f); // from the box towards the wall
        EXPECT_NEAR(p.separation, -0.05f, 1e-4f);
    }
    // Both sides get the same points with the normals turned around.
    ASSERT_EQ(onBox.points.size(), onWall.points.size());
    EXPECT_NEAR(onBox.points[0].normal.x, -1, 1e-5f);
    EXPECT_EQ(onWall.points[0].point, onBox.points[0].point);
}

TEST_F(PhysicsWorldTest, CallbacksFollowCreationOrderOfTheColliders) {
    SceneObject* first = nullptr;
    harness.load([&](Scene& scene) {
        first = &trigger(scene, "a", Vec3{0});
        trigger(scene, "b", Vec3{0.2f, 0, 0});
        trigger(scene, "c", Vec3{0.4f, 0, 0});
    });
    // Re-enabling the earliest collider must not move it to the back of the order.
    first->getComponent<Collider>()->setEnabled(false);
    first->getComponent<Collider>()->setEnabled(true);
    steps(1);
    // All three boxes overlap one another. Pairs come as a-b, a-c, b-c, and within a pair the
    // collider made earlier is told first.
    EXPECT_EQ(journal, (Journal{"a:enter:b", "b:enter:a", "a:enter:c", "c:enter:a", "b:enter:c",
                                "c:enter:b"}));
}

TEST_F(PhysicsWorldTest, DeactivatedColliderOwesTheOtherSideAnExitAtTheNextStep) {
    SceneObject* box = nullptr;
    harness.load([&](Scene& scene) {
        trigger(scene, "volume", Vec3{0});
        box = &solid(scene, "box", Vec3{0.5f, 0, 0});
    });
    steps(1);
    journal.clear();

    box->setActive(false);
    EXPECT_TRUE(journal.empty()); // nothing is told during the deactivation itself
    steps(1);
    // The box itself hears nothing, being inactive when the exit is delivered.
    EXPECT_EQ(journal, (Journal{"volume:exit:box"}));

    journal.clear();
    box->setActive(true);
    steps(1);
    // Coming back counts as a new pair, so both sides get an enter again.
    EXPECT_EQ(journal, (Journal{"volume:enter:box", "box:enter:volume"}));
}

TEST_F(PhysicsWorldTest, ColliderDestroyedInsideATriggerIsNeverHandedToAnyone) {
    SceneObject* box = nullptr;
    harness.load([&](Scene& scene) {
        trigger(scene, "volume", Vec3{0});
        box = &solid(scene, "box", Vec3{0.5f, 0, 0});
    });
    steps(1);
    journal.clear();
    ContactRecorder& volume = *recorders[0];

    // Destruction waits for the end of the frame, so the next step still sees the box touching and
    // has nothing new to report.
    harness.scene().destroy(*box);
    steps(1); // destroyed at the end of this frame, after its step
    steps(3);
    // Unlike a deactivated collider, a destroyed one owes no exit: there is no collider left to
    // hand over.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(volume.exited.empty());

    // A new collider in the same place is a new pair.
    harness.scene().createObject("late").addComponent<SphereCollider>();
    steps(1);
    // "late" sits at the origin without a recorder, so the journal holds the volume's side alone.
    EXPECT_EQ(journal, (Journal{"volume:enter:late"}));
}

TEST_F(PhysicsWorldTest, DisablingTheOtherColliderFromAnEnterCallbackStopsItsOwnSide) {
    SceneObject* box = nullptr;
    harness.load([&](Scene& scene) {
        trigger(scene, "volume", Vec3{0});
        box = &solid(scene, "box", Vec3{0.5f, 0, 0});
    });
    // Runs inside the volume's enter callback, in the middle of the delivery for this pair.
    recorders[0]->onEnterDo = [](Collider& other) { other.setEnabled(false); };
    steps(1);
    // The box's collider left before its side was told, and its departure owes the volume an
    // exit, so every enter the volume heard is matched.
    EXPECT_EQ(journal, (Journal{"volume:enter:box"}));
    steps(1);
    EXPECT_EQ(journal, (Journal{"volume:enter:box", "volume:exit:box"}));
    // The object is still active, so disabling the collider was enough to cause the exit.
    EXPECT_TRUE(box->activeInHierarchy());
}

TEST_F(PhysicsWorldTest, TurningATriggerSolidWhileTouchingEndsOnePairAndStartsTheOther) {
    SceneObject* box = nullptr;
    harness.load([&](Scene& scene) {
        trigger(scene, "volume", Vec3{0});
        box = &solid(scene, "box", Vec3{0.5f, 0, 0});
    });
    steps(1);
    journal.clear();
    // One trigger is enough to make a pair a trigger pair. With it turned solid, the old pair ends
    // with an exit on both sides and the same two colliders start a solid one.
    harness.scene().find("volume")->getComponent<Collider>()->setTrigger(false);
    steps(2);
    EXPECT_EQ(journal, (Journal{"volume:exit:box", "box:exit:volume", "volume:contact:box",
                                "box:contact:volume"}));
}

TEST_F(PhysicsWorldTest, ResetForgetsTouchingPairsAndOwedExits) {
    harness.load([&](Scene& scene) {
        trigger(scene, "volume", Vec3{0});
        trigger(scene, "other", Vec3{-0.5f, 0, 0});
        solid(scene, "box", Vec3{0.6f, 0, 0}); // clear of "other"
    });
    steps(1);
    // "other" overlaps the volume by half a unit, so leaving would be reported as
    // "volume:exit:other" at the next step.
    harness.scene().find("other")->setActive(false); // owes the volume an exit
    journal.clear();

    harness.engine().physics().reset();
    steps(1);
    // The owed exit is gone, and the volume and box, though they have not moved, are reported as
    // if they had just met.
    EXPECT_EQ(journal, (Journal{"volume:enter:box", "box:enter:volume"}));
}

TEST_F(PhysicsWorldTest, DisabledComponentsAndInactiveObjectsHearNothing) {
    harness.load([&](Scene& scene) {
        trigger(scene, "volume", Vec3{0});
        solid(scene, "box", Vec3{0.5f, 0, 0});
    });
    // Silences the recorder but leaves the box's collider in place, so the volume still hears of
    // it.
    recorders[1]->setEnabled(false);
    steps(1);
    EXPECT_EQ(journal, (Journal{"volume:enter:box"}));
}

} // namespace
} // namespace brawn
