/*
 * Checks that the stored muscle size of the current character reaches the blend shape of each
 * listed body. The component reads the preferences when the scene runs, so a test stores its
 * values first and calls `load` afterwards.
 */
#include <gtest/gtest.h>

#include "game/fight/blend_shape_set.h"
#include "game/flow/stored_progress.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

class BlendShapeSetTest : public ::testing::Test {
protected:
    void load() {
        harness.load([this](Scene& scene) {
            auto mesh = std::make_shared<Mesh>("Body");
            mesh->setVertices({{0, 0, 0}});
            // The shape is the mesh's first, hence index 0 in the weight checks. Both bodies share
            // this mesh but have their own weights.
            mesh->addBlendShape("Muscle", {{1, 0, 0}});
            SceneObject& set = scene.createObject("Likeness");
            setter = &set.addComponent<BlendShapeSet>();
            for (const char* name : {"Torso", "Arms"}) {
                SkinnedMeshRenderer& body =
                    scene.createObject(name, &set).addComponent<SkinnedMeshRenderer>(mesh);
                setter->blendShapes.push_back(body);
            }
        });
        harness.frame();
    }
    PreferenceStore& prefs() { return harness.engine().prefs(); }

    test::EngineHarness harness;
    BlendShapeSet* setter = nullptr;
};

TEST_F(BlendShapeSetTest, WithNothingStoredTheBodiesStayFlat) {
    load();
    EXPECT_EQ(setter->blendShapeValue, 0);
    EXPECT_EQ(setter->blendShapes[1]->blendShapeWeight(0), 0.0f);
}

TEST_F(BlendShapeSetTest, FollowsTheCurrentCharactersMuscleSize) {
    prefs().setInt(keys::CurrentPlayer, 2);
    prefs().setInt(keys::blendShapeOf(2), 60);
    prefs().setInt(keys::blendShapeOf(0), 20);
    // The 20 of character 0 and the 30 under the general key are decoys: only the 60 of character
    // 2, the current one, may arrive.
    prefs().setInt(keys::BlendShape, 30);
    load();
    EXPECT_EQ(setter->blendShapeValue, 60);
    for (const auto& body : setter->blendShapes) {
        EXPECT_EQ(body->blendShapeWeight(0), 60.0f);
    }
}

} // namespace
} // namespace brawn
