/*
 * Checks when renderers share a material and when one gets a copy of its own. Two renderers start
 * on the same Material object; sharedMaterial() hands out whatever is assigned, while material()
 * and materials() first swap the assigned asset for a private copy. The tests compare pointers to
 * tell a copy from the original, and colours to see who is affected by a change. A separate test
 * covers a material's textures, which are kept by property name.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([&](Scene& s) {
            a = &s.createObject("a").addComponent<MeshRenderer>(nullptr, skin);
            b = &s.createObject("b").addComponent<MeshRenderer>(nullptr, skin);
        });
    }

    test::EngineHarness harness;
    // Created with the fixture, before SetUp runs, so both renderers can be given the same
    // pointer.
    std::shared_ptr<Material> skin = std::make_shared<Material>("skin");
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(MaterialTest, SharedMaterialChangesShowOnEveryRenderer) {
    a->sharedMaterial()->setColor({1, 0, 0, 1});
    EXPECT_EQ(b->sharedMaterial()->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
}

TEST_F(MaterialTest, OwnMaterialIsCopiedOnceAndChangesThisRendererOnly) {
    skin->setMainTexture(std::make_shared<Texture>("body", 4, 4));
    // The first call makes the copy and puts it in the renderer's slot, so sharedMaterial()
    // returns the copy from here on.
    const std::shared_ptr<Material> own = a->material();
    own->setColor({0, 1, 0, 1});

    EXPECT_NE(own, skin);
    EXPECT_EQ(a->material(), own) << "later calls return the same copy";
    EXPECT_EQ(a->sharedMaterial(), own) << "the copy is what the renderer draws";
    EXPECT_EQ(skin->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial(), skin);
    EXPECT_EQ(own->mainTexture(), skin->mainTexture()) << "textures are shared, not copied";
    EXPECT_EQ(own->name(), "skin (Instance)");
}

TEST_F(MaterialTest, AssigningAMaterialDropsTheOwnCopy) {
    // Holding the first copy keeps its address in use, so the later comparison with the second
    // copy cannot match by a reused address.
    const std::shared_ptr<Material> first = a->material();
    auto damaged = std::make_shared<Material>("damaged");
    a->setSharedMaterial(damaged);
    EXPECT_EQ(a->sharedMaterial(), damaged);
    const std::shared_ptr<Material> second = a->material();
    EXPECT_NE(second, first);
    EXPECT_NE(second, damaged);
    EXPECT_EQ(damaged->color(), Color::white());
    EXPECT_EQ(second->name(), "damaged (Instance)");
}

TEST_F(MaterialTest, MaterialsCopiesEverySlotAndLeavesTheAssetsAlone) {
    auto shirt = std::make_shared<Material>("shirt");
    a->setSharedMaterials({skin, shirt});
    const auto& own = a->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], skin);
    EXPECT_NE(own[1], shirt);
    // The copies made by materials() count as the renderer's own, so material() must hand back the
    // one in slot 0.
    EXPECT_EQ(a->material(), own[0]) << "slot 0 is not copied a second time";
}

TEST_F(MaterialTest, RendererWithoutMaterialHasNoOwnCopy) {
    MeshRenderer& bare = harness.scene().createObject("bare").addComponent<MeshRenderer>();
    EXPECT_EQ(bare.material(), nullptr);
    EXPECT_EQ(bare.sharedMaterial(), nullptr);
}

TEST(MaterialTextureTest, TexturesAreSetAndClearedByPropertyName) {
    Material shirt("shirt");
    auto power = std::make_shared<Texture>("power", 8, 8);
    auto powerNormal = std::make_shared<Texture>("power normal", 8, 8);
    shirt.setTexture("_MainTex", power);
    shirt.setTexture("_BumpMap", powerNormal);
    shirt.setTexture("_EmissionMap", power);

    EXPECT_EQ(shirt.mainTexture(), power);
    EXPECT_EQ(shirt.texture("_BumpMap"), powerNormal);
    EXPECT_EQ(shirt.texture("_EmissionMap"), power);
    EXPECT_EQ(shirt.texture("_DetailMap"), nullptr);

    // Setting null removes the entry instead of storing an empty one. Three names were set and one
    // is cleared, which leaves 2, with the same texture counted under both names.
    shirt.setTexture("_BumpMap", nullptr);
    EXPECT_FALSE(shirt.hasTexture("_BumpMap"));
    EXPECT_EQ(shirt.textures().size(), 2u);
}

} // namespace
} // namespace brawn
