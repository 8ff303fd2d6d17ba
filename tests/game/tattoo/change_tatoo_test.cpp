/*
 * Drives a ChangeTatoo component through its public calls and the T key, then checks the
 * animators, material, panel faces and camera that it changes. SetUp builds a scene with two
 * disabled fighters, an animator for each side, three textures and a pair of cameras, and keeps a
 * raw pointer to the component. The tests act on that pointer and read the results back from the
 * same scene objects. The camera flies rather than jumps, so tests that check where it ends up run
 * the engine for two seconds first.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "game/tattoo/change_tatoo.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// The controllers built here differ only in name, so the tests tell the plain and tattoo sets
// apart by comparing pointers. Both parameters are declared because the tests read "point" and
// "blend" back from the animators.
std::shared_ptr<const AnimatorController> controller(const char* name) {
    return AnimatorControllerBuilder(name)
        .intParameter("point")
        .boolParameter("blend")
        .state("Idle", 1, true)
        .build();
}

// Two fighters on hold only through this preview, their animators with a plain and a tattoo
// set, three tattoo textures, the two-faced panel and the camera with its tattoo view.
class ChangeTatooTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            preview = &scene.createObject("Preview").addComponent<ChangeTatoo>();
            for (int i = 0; i < 2; ++i) {
                // Held still: the preview only sets and clears their hold.
                PlayerScript& fighter = scene.createObject("Fighter").addComponent<PlayerScript>();
                fighter.setEnabled(false);
                preview->player.push_back(fighter);
            }
            preview->playerAnim = scene.createObject("Player").addComponent<Animator>(plain);
            preview->botAnim = scene.createObject("Bot").addComponent<Animator>(plainBot);
            // Order matters in both lists: index 0 is the set expected once the panel closes,
            // index 1 the set expected after ApplyTatoo.
            preview->controllersPlayer = {plain, tattooSet};
            preview->controllersBot = {plainBot, tattooBot};
            preview->boyMaterial = material;
            for (const char* name : {"a", "b", "c"}) {
                preview->tatoos.push_back(std::make_shared<Texture>(name, 2, 2));
            }
            // The panel starts inactive, so the first T press opens it. Its two children are the
            // faces that face() looks up by index, in order of creation.
            SceneObject& panel = scene.createObject("Panel", nullptr, false);
            scene.createObject("Face0", &panel);
            scene.createObject("Face1", &panel);
            preview->applyTatooUi = panel;
            preview->mainCam = scene.createObject("Main Camera");
            // The second T press has to bring the camera back to exactly this position.
            preview->mainCam->transform().setPosition({0, 3, -8});
            preview->tatooCam = scene.createObject("TattooView");
            preview->tatooCam->transform().setPosition({1, 2, -3});
            preview->tatooCam->transform().setRotation(math::fromEuler({10, -20, 0}));
        });
        harness.frame();
    }

    // The key is down for one frame and up for the next, so two calls in a row count as two
    // separate presses.
    void pressT() {
        harness.engine().input().setKey("t", true);
        harness.frame();
        harness.engine().input().setKey("t", false);
        harness.frame();
    }
    // Reads the child's own flag, which does not depend on the panel being active, so a face can
    // be checked while the panel is closed.
    bool face(std::size_t i) const { return preview->applyTatooUi->child(i).activeSelf(); }

    test::EngineHarness harness;
    std::shared_ptr<const AnimatorController> plain = controller("Plain");
    std::shared_ptr<const AnimatorController> tattooSet = controller("Tattoo");
    std::shared_ptr<const AnimatorController> plainBot = controller("PlainBot");
    std::shared_ptr<const AnimatorController> tattooBot = controller("TattooBot");
    std::shared_ptr<Material> material = std::make_shared<Material>("Boy");
    ChangeTatoo* preview = nullptr;
};

TEST_F(ChangeTatooTest, ChangingCyclesTheTexturesIntoBothSlotsWithAPose) {
    std::vector<std::string> shown;
    // Four steps over three textures show the wrap. The first step already moves on from "a",
    // giving b, c, a, b.
    for (int i = 0; i < 4; ++i) {
        preview->ChangingTatoo();
        shown.push_back(material->mainTexture()->name());
        EXPECT_EQ(material->texture("_EmissionMap"), material->mainTexture());
        const int point = preview->playerAnim->getInteger("point");
        EXPECT_TRUE(point == 0 || point == 1 || point == 3) << point;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"b", "c", "a", "b"}));
}

TEST_F(ChangeTatooTest, ApplyHoldsTheFightersAndFliesTheCameraToTheTattooView) {
    preview->ApplyTatoo();
    for (const auto& fighter : preview->player) {
        EXPECT_TRUE(fighter->isTatoo);
    }
    EXPECT_EQ(preview->playerAnim->controller(), tattooSet);
    EXPECT_EQ(preview->botAnim->controller(), tattooBot);
    EXPECT_TRUE(face(1));
    EXPECT_FALSE(face(0));
    // Pose 0, which ChangingTatoo may pick, is not accepted here.
    const int point = preview->playerAnim->getInteger("point");
    EXPECT_TRUE(point == 1 || point == 3) << point;
    harness.run(2.0);
    const Transform& camera = preview->mainCam->transform();
    EXPECT_LT(glm::distance(camera.position(), preview->tatooCam->transform().position()), 1e-4f);
    EXPECT_LT(math::angleBetween(camera.rotation(), preview->tatooCam->transform().rotation()),
              0.1f);
}

TEST_F(ChangeTatooTest, TheKeyTTogglesThePanelAndTwoPressesLeaveTheFightersFree) {
    preview->ApplyTatoo();
    // ApplyTatoo shows a face of the closed panel; T opens it, on its first face at index 0.
    pressT();
    EXPECT_TRUE(preview->applyTatooUi->activeSelf());
    EXPECT_TRUE(face(0));
    EXPECT_FALSE(face(1));
    // Opening the panel frees the fighters but keeps the tattoo controllers; only closing it
    // brings the plain ones back.
    EXPECT_EQ(preview->playerAnim->controller(), tattooSet);
    for (const auto& fighter : preview->player) {
        EXPECT_FALSE(fighter->isTatoo);
    }

    pressT();
    EXPECT_FALSE(preview->applyTatooUi->activeSelf());
    EXPECT_EQ(preview->playerAnim->controller(), plain);
    EXPECT_EQ(preview->botAnim->controller(), plainBot);
    EXPECT_TRUE(preview->playerAnim->getBool("blend"));
    EXPECT_TRUE(preview->botAnim->getBool("blend"));
    EXPECT_FALSE(preview->isTatooCam);
    // Gives the camera time to fly back to its starting position.
    harness.run(2.0);
    EXPECT_LT(glm::distance(preview->mainCam->transform().position(), Vec3(0, 3, -8)), 1e-4f);

    // Moves the selection from index 0 to 1, which is what makes the next opening choose the other
    // face.
    preview->ChangingTatoo();
    pressT(); // past the first tattoo the panel opens on its second face
    EXPECT_TRUE(face(1));
    EXPECT_FALSE(face(0));
}

TEST_F(ChangeTatooTest, AnAreaWithoutAnOpponentPreviewsTheFighterAlone) {
    // Both the animator reference and the controller list of the opponent are emptied, so neither
    // call may depend on them.
    preview->botAnim = {};
    preview->controllersBot.clear();
    preview->ApplyTatoo();
    EXPECT_EQ(preview->playerAnim->controller(), tattooSet);
    pressT();
    pressT();
    EXPECT_EQ(preview->playerAnim->controller(), plain);
    EXPECT_TRUE(preview->playerAnim->getBool("blend"));
    EXPECT_FALSE(preview->isTatooCam);
}

} // namespace
} // namespace brawn
