/*
 * Checks the order in which a scene calls its components' hooks, and what activation, reparenting,
 * deferred destruction, reloads and lookups do to its objects. Recorder adds "label:moment" lines
 * to one journal shared by the recorders of a test, so a single comparison shows both which hooks
 * ran and how they were interleaved. A test that needs something to happen inside a hook sets
 * onFrameDo or onDestroyedDo. Scenes are built by the function given to harness.load, which a
 * reload runs again; created and activated hooks have already run when load returns, while the
 * rest wait for a frame.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/scene.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

using Journal = std::vector<std::string>;

// Writes every moment it sees into a shared journal, prefixed with its label.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Optional. It gets the recorder itself, so a lambda can reach the scene and the object
    // without capturing pointers that a reload or destroy would leave dangling.
    std::function<void(Recorder&)> onFrameDo;
    // Optional. It runs in the middle of the destruction, when the scene can still be asked to
    // destroy or create objects.
    std::function<void(Recorder&)> onDestroyedDo;

protected:
    void onCreated() override { note("created"); }
    void onActivated() override { note("activated"); }
    void onFirstFrame() override { note("first"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override {
        // Noted before the action, so the journal shows the frame even if the action throws.
        note("frame");
        if (onFrameDo) {
            onFrameDo(*this);
        }
    }
    void onAfterFrame() override { note("after"); }
    void onDeactivated() override { note("deactivated"); }
    void onDestroyed() override {
        note("destroyed");
        if (onDestroyedDo) {
            onDestroyedDo(*this);
        }
    }

private:
    void note(const std::string& moment) { journal_.push_back(label_ + ":" + moment); }
    Journal& journal_;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    test::EngineHarness harness;
    Journal journal;
};

TEST_F(LifecycleTest, MomentsRunInOrderWithCreationOrderDecidingTies) {
    harness.load([&](Scene& scene) {
        scene.createObject("a").addComponent<Recorder>(journal, "a");
        scene.createObject("b").addComponent<Recorder>(journal, "b");
    });
    // Creation goes object by object, so a is activated before b is even created. The frame below
    // goes moment by moment instead: both objects finish one moment before either starts the next.
    EXPECT_EQ(journal, (Journal{"a:created", "a:activated", "b:created", "b:activated"}));
    journal.clear();
    harness.frame(0.02); // exactly one physics step
    EXPECT_EQ(journal, (Journal{"a:first", "b:first", "a:physics", "b:physics", "a:frame",
                                "b:frame", "a:after", "b:after"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivationOnly) {
    SceneObject* parent = nullptr;
    harness.load([&](Scene& scene) {
        // The last argument makes the parent inactive from the start. The child is active itself,
        // yet its component gets no hook at all until the parent is switched on.
        parent = &scene.createObject("parent", nullptr, false);
        scene.createObject("child", parent).addComponent<Recorder>(journal, "c");
    });
    EXPECT_TRUE(journal.empty());
    harness.frame();
    EXPECT_TRUE(journal.empty());

    // Both hooks run inside setActive, without waiting for a frame.
    parent->setActive(true);
    EXPECT_EQ(journal, (Journal{"c:created", "c:activated"}));
    // Switching off and on again repeats only deactivated and activated. Created is not repeated,
    // and the first-frame hook, still owed because no frame has run since the activation, comes
    // once in the next frame.
    parent->setActive(false);
    parent->setActive(true);
    harness.frame();
    EXPECT_EQ(journal, (Journal{"c:created", "c:activated", "c:deactivated", "c:activated",
                                "c:first", "c:physics", "c:frame", "c:after"}));
}

TEST_F(LifecycleTest, ChildIsActiveOnlyWhenEveryParentIs) {
    SceneObject* root = nullptr;
    SceneObject* mid = nullptr;
    SceneObject* leaf = nullptr;
    harness.load([&](Scene& scene) {
        root = &scene.createObject("root");
        mid = &scene.createObject("mid", root);
        leaf = &scene.createObject("leaf", mid);
    });
    EXPECT_TRUE(leaf->activeInHierarchy());
    mid->setActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    // Moves the leaf out from under the inactive mid. Its own flag was true all along, so it is
    // active again without a call to setActive.
    leaf->setParent(root);
    EXPECT_TRUE(leaf->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotActivatedOrUpdated) {
    Recorder* r = nullptr;
    harness.load([&](Scene& scene) {
        r = &scene.createObject("a").addComponent<Recorder>(journal, "a");
        // Comes in time because hooks wait for the build function to end; had addComponent run
        // them at once, the journal would hold "a:activated" too.
        r->setEnabled(false);
    });
    harness.frame(0.02);
    EXPECT_EQ(journal, (Journal{"a:created"}));
    // Enabling makes up for what was missed: activated first, then the first-frame hook ahead of
    // the ordinary moments of the next frame.
    r->setEnabled(true);
    harness.frame(0.02);
    EXPECT_EQ(journal,
              (Journal{"a:created", "a:activated", "a:first", "a:physics", "a:frame", "a:after"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndWeakReferencesGoAbsent) {
    Ref<Recorder> ref;
    Ref<SceneObject> objectRef;
    harness.load([&](Scene& scene) {
        auto& o = scene.createObject("a");
        objectRef = o;
        ref = o.addComponent<Recorder>(journal, "a");
        // Asks for the destruction from inside the object's own frame hook, where freeing it at
        // once would pull the running component from under its own call.
        ref->onFrameDo = [](Recorder& self) { self.scene().destroy(self.object()); };
    });
    harness.frame(0.02);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(journal.back(), "a:destroyed");
    EXPECT_EQ(journal[journal.size() - 2], "a:deactivated");
    // The after-frame hook still ran for the object in the frame it asked to go.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a:after"), journal.end());
    // A Ref whose target is gone throws when it is used, so a stale reference shows itself instead
    // of reading freed memory.
    EXPECT_THROW((void)ref->enabled(), MissingReference);
    EXPECT_EQ(harness.scene().find("a"), nullptr);
}

TEST_F(LifecycleTest, AQueuedComponentThatGoesWithItsObjectFirstIsNotTouchedAgain) {
    Ref<SceneObject> object;
    harness.load([&](Scene& scene) {
        auto& o = scene.createObject("o");
        object = o;
        auto& first = o.addComponent<Recorder>(journal, "first");
        o.addComponent<Recorder>(journal, "sibling");
        first.onFrameDo = [](Recorder& self) {
            // The component is queued ahead of its object, so its destroyed hook runs while the
            // object and the sibling still exist.
            self.scene().destroy(self);
            self.scene().destroy(self.object());
        };
        // Queued while the object is already on its way: the object takes the sibling first.
        first.onDestroyedDo = [](Recorder& self) {
            // The sibling was added last, so back() finds it. The queue then holds the object
            // followed by the sibling; the object takes the sibling along, and the entry left over
            // must be skipped, which is why "sibling:destroyed" is expected exactly once.
            self.scene().destroy(*self.object().components().back());
        };
    });
    harness.frame();
    EXPECT_FALSE(object);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "sibling:destroyed"), 1);
    EXPECT_TRUE(harness.scene().objects().empty());
}

TEST_F(LifecycleTest, AQueuedObjectThatGoesWithItsParentTakesNoNewcomerWithIt) {
    harness.load([&](Scene& scene) {
        auto& parent = scene.createObject("parent");
        auto& child = scene.createObject("child", &parent);
        auto& asker = parent.addComponent<Recorder>(journal, "parent");
        // `child` is a reference to the object in the scene, so the lambda can still use it after
        // the build function has returned.
        asker.onFrameDo = [&child](Recorder& self) {
            self.scene().destroy(self.object());
            // Queued after the parent, which takes the child along, so this entry outlives its
            // object. If entries were told apart by address alone, a newcomer at the same address
            // would be destroyed in the child's stead.
            self.scene().destroy(child);
        };
        // Made after the child is freed, so it may well take the child's place in memory.
        asker.onDestroyedDo = [](Recorder& self) { self.scene().createObject("newcomer"); };
    });
    harness.frame();
    EXPECT_NE(harness.scene().find("newcomer"), nullptr);
    EXPECT_EQ(harness.scene().find("child"), nullptr);
}

TEST_F(LifecycleTest, ReloadRebuildsSceneKeepsSurvivorsAndInvalidatesTheRest) {
    Ref<SceneObject> first;
    Ref<SceneObject> keeper;
    int builds = 0;
    harness.load([&](Scene& scene) {
        ++builds;
        auto& o = scene.createObject("level");
        // The keeper is made in the first build only; making it again would leave two of them
        // after the reload.
        if (builds == 1) {
            first = o;
            auto& k = scene.createObject("keeper", &o);
            scene.keepAcrossReloads(k);
            keeper = k;
        }
    });
    // Only asks for the reload. The rebuild happens within the next frame.
    harness.scene().requestReload();
    harness.frame();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(harness.scene().loadCount(), 2);
    // The reference stays empty although the new scene has an object called "level" as well: it
    // follows the object, not the name.
    EXPECT_FALSE(first);
    ASSERT_TRUE(keeper);
    // The keeper was a child of the level that went with the reload, so it survives as a root
    // object.
    EXPECT_EQ(keeper->parent(), nullptr);
    EXPECT_NE(harness.scene().find("level"), nullptr);
}

TEST_F(LifecycleTest, AHookThatThrowsIsReportedAndTheFrameGoesOn) {
    Recorder* second = nullptr;
    harness.load([&](Scene& scene) {
        auto& bad = scene.createObject("bad").addComponent<Recorder>(journal, "bad");
        // The bad object was created first and so throws before the good one has its turn; finding
        // "good:frame" later shows that the rest of that moment still ran.
        bad.onFrameDo = [](Recorder&) { throw std::out_of_range("broken"); };
        second = &scene.createObject("good").addComponent<Recorder>(journal, "good");
    });
    harness.expectError("frame on 'bad' failed: broken", 1);
    harness.frame();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good:frame"), journal.end());
}

TEST_F(LifecycleTest, LookupsFindActiveObjectsByTypeTagAndName) {
    harness.load([&](Scene& scene) {
        auto& hidden = scene.createObject("hidden", nullptr, false);
        hidden.addComponent<Recorder>(journal, "h");
        hidden.setTag("Player");
        auto& shown = scene.createObject("shown");
        shown.setTag("Player");
        scene.createObject("child", &shown).addComponent<Recorder>(journal, "c");
        scene.createObject("later sibling", &shown);
    });
    Scene& scene = harness.scene();
    // The hidden object has the same tag and was made earlier, but it is passed over because it is
    // inactive.
    EXPECT_EQ(scene.findWithTag("Player")->name(), "shown");
    // A component's name() is that of its object, hence "child" and not the recorder's label "c".
    EXPECT_EQ(scene.findFirst<Recorder>()->name(), "child");
    // With true, inactive objects are searched too, which adds the hidden recorder to the child's
    // and makes two.
    EXPECT_EQ(scene.findAll<Recorder>(true).size(), 2u);
    EXPECT_EQ(scene.find("hidden"), nullptr);
    EXPECT_NE(scene.findAny("hidden"), nullptr);
    SceneObject& shown = *scene.find("shown");
    ASSERT_NE(shown.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(shown.getComponentInChildren<Recorder>()->name(), "child");
    EXPECT_EQ(shown.getComponent<Recorder>(), nullptr);
    // The search upwards begins with the object itself: `shown` has no recorder, so the one found
    // is the child's own.
    EXPECT_EQ(shown.child(0).getComponentInParent<Recorder>()->name(), "child");
}

TEST_F(LifecycleTest, PrefabCopyIsCreatedAsOneBatch) {
    harness.load([](Scene&) {});
    Prefab prefab = [&](Scene& scene, SceneObject* parent) -> SceneObject& {
        auto& root = scene.createObject("copy", parent);
        root.addComponent<Recorder>(journal, "root");
        scene.createObject("part", &root).addComponent<Recorder>(journal, "part");
        return root;
    };
    SceneObject& copy = harness.scene().instantiate(prefab);
    EXPECT_EQ(copy.name(), "copy");
    // The hooks have all run by the time instantiate returns, the root's before its part's, and no
    // frame was needed.
    EXPECT_EQ(journal,
              (Journal{"root:created", "root:activated", "part:created", "part:activated"}));
}

} // namespace
} // namespace brawn
