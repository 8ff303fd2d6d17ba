/*
 * Checks that the relay on a box passes on trigger and contact events only for objects with one
 * chosen tag, and that an EventTrigger calls its listeners. Each relay test calls start once to
 * build the scene and subscribe, then moveAll carries every visitor into the box and perhaps out
 * again. The listeners write to one log that is compared as a whole, so a missing event and an
 * unwanted one both fail.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/event_trigger.h"
#include "game/world/trigger_or_collision_events.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/sphere_collider.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

constexpr Vec3 away{0, 0, 50};

// A relay on a box at the origin, and visitors with sphere colliders that start far away; every
// event the relay raises is written down with the name of the object it names.
class TriggerOrCollisionEventsTest : public ::testing::Test {
protected:
    void start(AllTags tag, bool trigger, std::vector<std::string> visitorTags) {
        harness.load([&](Scene& scene) {
            SceneObject& volume = scene.createObject("Volume");
            volume.addComponent<BoxCollider>(Vec3{2}).setTrigger(trigger);
            relay = &volume.addComponent<TriggerOrCollisionEvents>();
            relay->allTags = tag;
            for (const std::string& t : visitorTags) {
                // The tag becomes part of the name, so the log shows which tag got through: "Boss"
                // is logged as "BossVisitor".
                SceneObject& v = scene.createObject(t + "Visitor");
                v.setTag(t);
                v.transform().setPosition(away);
                v.addComponent<SphereCollider>(0.5f);
                visitors.push_back(&v);
            }
        });
        // Subscribing has to follow the load, because relay is null until the load callback has
        // run.
        relay->trigEnter.addListener([this](Collider& c) {
            log.push_back("enter " + c.object().name());
            colliders.push_back(&c);
        });
        relay->trigExit.addListener([this](Collider& c) {
            log.push_back("exit " + c.object().name());
            colliders.push_back(&c);
        });
        relay->colEnter.addListener([this](const Contact& c) {
            log.push_back("touch " + c.object->name());
            EXPECT_FALSE(c.points.empty());
        });
        // Runs a frame with the visitors still far away, so that a later move is a crossing into
        // the box and not a start inside it.
        harness.frame();
    }
    void moveAll(Vec3 to) {
        for (SceneObject* v : visitors) {
            v->transform().setPosition(to);
        }
        // Lets a tenth of a second pass after the jump, so that physics can find the new overlaps
        // before the log is read or the visitors move again.
        harness.run(0.1);
    }

    test::EngineHarness harness;
    TriggerOrCollisionEvents* relay = nullptr;
    std::vector<SceneObject*> visitors;
    std::vector<std::string> log;
    std::vector<Collider*> colliders;
};

TEST_F(TriggerOrCollisionEventsTest, OnlyTheChosenTagRaisesEnterAndExitWithTheSameCollider) {
    start(AllTags::Player, true, {"Player", "None", "Untagged"});
    EXPECT_EQ(relay->CurrentString(), "Player");
    moveAll(Vec3(0));
    moveAll(away);
    EXPECT_EQ(log, (std::vector<std::string>{"enter PlayerVisitor", "exit PlayerVisitor"}));
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_EQ(colliders[0], colliders[1]);
    // visitors keeps the order of the tags given to start, so index 0 is the Player.
    EXPECT_EQ(colliders[0], visitors[0]->getComponent<Collider>());
}

TEST_F(TriggerOrCollisionEventsTest, NoneMatchesObjectsTaggedNone) {
    start(AllTags::None, true, {"Player", "None", "Untagged"});
    // None is compared like any other tag: it neither turns the filter off nor stands for
    // "Untagged".
    moveAll(Vec3(0));
    EXPECT_EQ(log, std::vector<std::string>{"enter NoneVisitor"});
}

TEST_F(TriggerOrCollisionEventsTest, ASolidContactRaisesOnlyTheTouch) {
    start(AllTags::Boss, false, {"Boss", "Gap"});
    // The sphere has radius 0.5, so at height 1.2 it reaches down to 0.7, into the top of the box.
    moveAll(Vec3(0, 1.2f, 0));
    // Leaving adds no line, since start subscribes to nothing for the end of a solid contact.
    moveAll(away);
    EXPECT_EQ(log, std::vector<std::string>{"touch BossVisitor"});
}

TEST(AllTagsTest, EveryValueNamesItsTagAndOthersAreRejected) {
    EXPECT_EQ(toString(AllTags::CollidingObstacle), "CollidingObstacle");
    EXPECT_EQ(toString(AllTags::BossWeapon), "BossWeapon");
    // The cast makes a value that no tag belongs to, for which toString must throw instead of
    // returning some text.
    EXPECT_THROW(toString(static_cast<AllTags>(9)), std::out_of_range);
}

TEST(EventTriggerTest, ActionPerformRaisesTheEvent) {
    test::EngineHarness harness;
    EventTrigger* trigger = nullptr;
    harness.load([&](Scene& scene) {
        trigger = &scene.createObject("Trigger").addComponent<EventTrigger>();
    });
    int raised = 0;
    trigger->onActionPerform.addListener([&] { ++raised; });
    // No frame runs between this call and the check, so the listener must be called directly.
    trigger->ActionPerform();
    EXPECT_EQ(raised, 1);
}

} // namespace
} // namespace brawn
