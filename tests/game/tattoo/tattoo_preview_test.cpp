#include <string>

#include <gtest/gtest.h>

#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

// The tattoo area of each character, wearing the star, with its tattoo preview.
class TattooPreviewTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const int character = GetParam();
        game.prefs().setInt(keys::CurrentPlayer, character);
        game.prefs().setInt(keys::unlockedPlayerOf(character), 1);
        game.prefs().setInt(keys::TattoIndex, 1);
        game.relaunch();
        game.frames(2);
        LevelManager::moveToTraining = false;
        LevelManager::moveToTattoo = true;
        UiManager::Instance->RestartGame();
        ASSERT_TRUE(game.runUntil([&] { return game.loads().size() == 2; }, 1.0));
        game.frames(2);
        ASSERT_EQ(game.loads().back(), "Tattoo");
    }

    bool shown(const std::string& name) { return game.scene().find(name) != nullptr; }
    Transform& camera() { return game.scene().find("Main Camera")->transform(); }
    // The shown character's tattoo patch.
    MeshRenderer& patch() { return *game.scene().find("TattooSkin")->getComponent<MeshRenderer>(); }
    std::string worn() { return patch().sharedMaterial()->mainTexture()->name(); }
    std::string poses() {
        Animator* animator = game.scene().find("TattooFighter")->getComponentInChildren<Animator>();
        return animator->controller()->name();
    }
    void pressT() {
        game.engine().input().setKey("t", true);
        game.frames(1);
        game.engine().input().setKey("t", false);
        game.frames(1);
    }

    test::GameHarness game;
};

TEST_P(TattooPreviewTest, ACloseLookFliesToTheTattooAndTheOthersCanBeTriedOn) {
    ASSERT_TRUE(shown("LookAtTattoo"));
    EXPECT_FALSE(shown("NextTattoo"));
    EXPECT_EQ(worn(), "SkinStar");
    const Vec3 start = camera().position();
    game.frames(10);
    EXPECT_EQ(camera().position(), start);

    game.click("LookAtTattoo");
    game.run(1.0);
    const Vec3 tattoo = patch().transform().transformPoint(patch().mesh()->bounds().center);
    EXPECT_LT(glm::distance(camera().position(),
                            game.scene().find("TattooViewCam")->transform().position()),
              0.01f);
    EXPECT_LT(glm::distance(camera().position(), tattoo), 3.5f);
    const float offAxis = glm::degrees(
        std::acos(glm::dot(camera().forward(), glm::normalize(tattoo - camera().position()))));
    EXPECT_LT(offAxis, 8.0f);
    EXPECT_EQ(poses(), "TattooPreview");
    ASSERT_TRUE(shown("NextTattoo"));
    EXPECT_FALSE(shown("LookAtTattoo"));

    game.click("NextTattoo");
    EXPECT_EQ(worn(), "SkinHeart");
    game.click("NextTattoo");
    EXPECT_EQ(worn(), "SkinLightning");

    // The key hides the panel and brings the camera back to the show-off.
    pressT();
    EXPECT_FALSE(shown("TattooPreviewPanel"));
    EXPECT_EQ(poses(), "TattooShowOff");
    game.run(1.0);
    EXPECT_LT(glm::distance(camera().position(), start), 0.01f);
    EXPECT_EQ(game.loads().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Characters, TattooPreviewTest, ::testing::Values(0, 1, 2));

} // namespace
} // namespace brawn
