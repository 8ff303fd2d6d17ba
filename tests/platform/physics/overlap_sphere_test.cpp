/*
 * Checks which colliders a sphere query of the physics world returns, and the layer masks that
 * narrow it. The fixture puts spheres on chosen layers into a loaded scene and asks the engine's
 * physics directly, with no frame run in between. Results are compared as whole vectors, so their
 * order counts as well as their content.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

class OverlapSphereTest : public ::testing::Test {
protected:
    // The sphere has a radius of 0.5, so one placed 1 away from the query's centre starts 0.5 away
    // from it.
    Collider& place(Scene& scene, const char* name, Vec3 at, int layer) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        return o.addComponent<SphereCollider>(0.5f);
    }
    std::vector<Collider*> query(Vec3 center, float radius, LayerMask mask) {
        return harness.engine().physics().overlapSphere(center, radius, mask);
    }

    test::EngineHarness harness;
};

TEST_F(OverlapSphereTest, FindsCollidersOnTheMaskedLayersInCreationOrder) {
    Collider* wall = nullptr;
    Collider* prop = nullptr;
    Collider* volume = nullptr;
    Collider* far = nullptr;
    harness.load([&](Scene& scene) {
        wall = &place(scene, "wall", {1, 0, 0}, 3);
        prop = &place(scene, "prop", {-1, 0, 0}, 0);
        volume = &place(scene, "volume", {0, 1, 0}, 5);
        volume->setTrigger(true);
        far = &place(scene, "far", {20, 0, 0}, 3);
    });
    using Found = std::vector<Collider*>;
    // Triggers are found like solid colliders; "far" is out of reach at x = 20.
    EXPECT_EQ(query(Vec3{0}, 1, LayerMask::everything()), (Found{wall, prop, volume}));
    EXPECT_EQ(query(Vec3{0}, 1, LayerMask::of({3, 5})), (Found{wall, volume}));
    EXPECT_EQ(query(Vec3{0}, 1, LayerMask::of({3})), (Found{wall}));
    // A mask made without layers matches nothing.
    EXPECT_TRUE(query(Vec3{0}, 1, LayerMask()).empty());
    EXPECT_TRUE(query(Vec3{0}, 0.4f, LayerMask::everything()).empty()); // 0.1 short of each

    // Switching off the collider or its whole object takes it out of the next query at once.
    wall->setEnabled(false);
    prop->object().setActive(false);
    EXPECT_EQ(query(Vec3{0}, 1, LayerMask::everything()), (Found{volume}));
    EXPECT_EQ(query({20, 0, 0}, 0.1f, LayerMask::everything()), (Found{far}));
}

TEST_F(OverlapSphereTest, TestsTheTurnedBoxNotItsWorldBounds) {
    Collider* box = nullptr;
    harness.load([&](Scene& scene) {
        SceneObject& o = scene.createObject("diamond");
        o.transform().setEulerAngles({0, 45, 0});
        box = &o.addComponent<BoxCollider>(Vec3{2, 2, 2});
    });
    // (1, 0, 1) is a corner of the unturned box, and outside the turned one.
    EXPECT_TRUE(query({1, 0, 1}, 0.2f, LayerMask::everything()).empty());
    EXPECT_EQ(query({1.3f, 0, 0}, 0.2f, LayerMask::everything()),
              (std::vector<Collider*>{box})); // the corner now points along x, to 1.414
}

TEST(LayerMaskTest, HoldsOneBitPerLayer) {
    const LayerMask mask = LayerMask::of({0, 31});
    // Layer 0 is the lowest bit and layer 31 the highest of 32.
    EXPECT_EQ(mask.value(), 0x80000001u);
    EXPECT_TRUE(mask.contains(0));
    EXPECT_TRUE(mask.contains(31));
    EXPECT_FALSE(mask.contains(1));
    // Asking about a layer outside 0 to 31 is simply answered with no, while building a mask from
    // one throws.
    EXPECT_FALSE(LayerMask::everything().contains(32));
    EXPECT_FALSE(LayerMask::everything().contains(-1));
    EXPECT_EQ(LayerMask::of({2}) | LayerMask::of({4}), LayerMask::of({2, 4}));
    EXPECT_THROW(LayerMask::of({32}), std::out_of_range);
    EXPECT_THROW(LayerMask::of({-1}), std::out_of_range);
}

} // namespace
} // namespace brawn
