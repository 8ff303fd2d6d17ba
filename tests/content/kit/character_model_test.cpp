#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/kit/character_model.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

using content::CharacterLook;
using content::CharacterModel;

class CharacterModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            SceneObject& root = scene.createObject("Fighter");
            model = std::make_unique<CharacterModel>(
                content::buildCharacter(scene, root, CharacterLook{}));
        });
    }

    SkinnedMeshRenderer& part(const std::string& name) {
        return *harness.scene().find(name)->getComponent<SkinnedMeshRenderer>();
    }

    test::EngineHarness harness;
    std::unique_ptr<CharacterModel> model;
};

// How far the widest ring of points between two heights reaches across (x) and forward (z).
struct Reach {
    float across = 0;
    float forward = 0;
};

Reach reachBetween(const std::vector<Vec3>& points, float low, float high) {
    Reach r;
    for (const Vec3& p : points) {
        if (p.y >= low && p.y <= high) {
            r.across = std::max(r.across, std::abs(p.x));
            r.forward = std::max(r.forward, p.z);
        }
    }
    return r;
}

TEST_F(CharacterModelTest, FullMusclesWidenTheShouldersAndPushTheChestOut) {
    const Mesh& torso = *model->torso.mesh();
    ASSERT_EQ(torso.blendShapeCount(), 1);
    EXPECT_EQ(torso.blendShape(0).name, "Muscles");
    std::vector<Vec3> flat;
    std::vector<Vec3> full;
    const std::vector<float> none{0};
    const std::vector<float> all{100};
    torso.deformPositions(none, flat);
    torso.deformPositions(all, full);
    // Shoulders and chest, in the hips' space.
    const Reach before = reachBetween(flat, 0.5f, 0.85f);
    const Reach after = reachBetween(full, 0.5f, 0.85f);
    EXPECT_GT(after.across, before.across * 1.2f);
    EXPECT_GT(after.forward, before.forward * 1.2f);
    // The waist hardly changes: the body tapers more as it grows.
    const Reach waist = reachBetween(full, 0.1f, 0.2f);
    EXPECT_LT(waist.across, reachBetween(flat, 0.1f, 0.2f).across * 1.1f);
}

TEST_F(CharacterModelTest, TheArmsFollowTheTorsosMuscles) {
    SkinnedMeshRenderer& arm = part("UpperArmR");
    const std::vector<float> none{0};
    std::vector<Vec3> thin;
    arm.mesh()->deformPositions(none, thin);

    model->torso.setBlendShapeWeight(0, 100);
    harness.frame();

    EXPECT_FLOAT_EQ(arm.blendShapeWeight(0), 100);
    EXPECT_FLOAT_EQ(part("TrunkLegL").blendShapeWeight(0), 100);
    std::vector<Vec3> thick;
    arm.deformedPositions(thick);
    // The biceps, halfway down the upper arm, sits further from the arm's axis.
    const auto girth = [](const std::vector<Vec3>& points) {
        float widest = 0;
        for (const Vec3& p : points) {
            if (p.y < -0.2f && p.y > -0.3f) {
                widest = std::max(widest, glm::length(Vec2(p.x, p.z)));
            }
        }
        return widest;
    };
    EXPECT_GT(girth(thick), girth(thin) * 1.2f);
}

// A tint put on the torso's own material, as the tired fighter's is, reddens every piece of
// skin and leaves the hair, the eyes and the kit in their colours.
TEST_F(CharacterModelTest, TheTintReachesTheSkinOnly) {
    const Color tired{1.0f, 0.45f, 0.4f, 1};
    model->torso.material()->setColor(tired);
    harness.frame();

    const auto colourOf = [&](const std::string& name) {
        return harness.scene().find(name)->getComponent<Renderer>()->sharedMaterial()->color();
    };
    for (const char* skin : {"Skull", "UpperArmL", "LowerArmR", "ThighL", "ShinR"}) {
        EXPECT_EQ(colourOf(skin), tired) << skin;
    }
    for (const char* kit : {"Face", "Trunks", "TrunkLegR", "GloveL", "ShoeR"}) {
        EXPECT_EQ(colourOf(kit), Color::white()) << kit;
    }
}

TEST_F(CharacterModelTest, TheTiredTintsBodiesAreTheTrunksThenTheTorso) {
    const std::vector<Ref<SkinnedMeshRenderer>> bodies = model->tintedBodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].get(), &model->trunks);
    EXPECT_EQ(bodies[1].get(), &model->torso);
    // The tint of the boy's first body goes on its second material: the skin.
    ASSERT_EQ(model->trunks.sharedMaterials().size(), 2u);
    EXPECT_EQ(model->trunks.sharedMaterials()[1], model->torso.sharedMaterial());
    EXPECT_EQ(model->trunks.blendShapeCount(), 0);
}

} // namespace
} // namespace brawn
