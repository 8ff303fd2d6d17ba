/*
 * Checks what the over-power button does to a fighter: it sets the power to 100, plays a burst,
 * changes the shirt's textures and swells the bodies through blend shape 0. Power, burst and shirt
 * are read straight after the press, while the swell is read after a further frame. The last test
 * follows the button through a real game, from the training screen to the end of an over-power.
 */
#include <gtest/gtest.h>

#include "game/fight/over_power_effect.h"
#include "game/fight/player_script.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

#include "support/engine_harness.h"
#include "support/game/game_harness.h"

namespace brawn {
namespace {

// The tests compare textures by pointer, so the size does not matter but each texture must be an
// object of its own.
std::shared_ptr<Texture> texture(const char* name) {
    return std::make_shared<Texture>(name, 2, 2);
}

// The effect on a fighter that does nothing of its own (disabled), so only the effect moves
// its power.
class OverPowerEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            SceneObject& fighter = scene.createObject("Fighter");
            player = &fighter.addComponent<PlayerScript>();
            player->setEnabled(false);
            effect = &fighter.addComponent<OverPowerEffect>();

            auto mesh = std::make_shared<Mesh>("Body");
            mesh->setVertices({{0, 0, 0}});
            mesh->addBlendShape("Swell", {{0, 1, 0}});
            // Two renderers share the mesh but keep their own weights, so the tests notice if the
            // effect reaches only one of its bodies.
            for (const char* name : {"Chest", "Arms"}) {
                effect->overPowerMaterials.push_back(
                    scene.createObject(name, &fighter).addComponent<SkinnedMeshRenderer>(mesh));
            }
            ParticleEffect& burst =
                scene.createObject("OverPowerBurst", &fighter).addComponent<ParticleEffect>();
            // The burst must not start by itself, or isPlaying would say nothing about the button.
            burst.playOnActivate = false;
            effect->overPowerPart = burst;
            effect->shirtMat = std::make_shared<Material>("Shirt");
            effect->normalShirt = texture("ShirtColour");
            effect->normalShirtNor = texture("ShirtNormal");
            effect->powerShirt = texture("PowerColour");
            effect->powerShirtNor = texture("PowerNormal");
            // Left lit by an earlier fight.
            effect->shirtMat->setTexture("_MainTex", effect->powerShirt);
        });
        // The first frame lets the effect start and replace the shirt left lit with the plain one.
        harness.frame();
    }

    void setSwell(float weight) {
        for (const auto& body : effect->overPowerMaterials) {
            body->setBlendShapeWeight(0, weight);
        }
    }
    void expectSwell(float weight) const {
        for (const auto& body : effect->overPowerMaterials) {
            EXPECT_EQ(body->blendShapeWeight(0), weight) << body->name();
        }
    }
    // The colour texture is expected twice, as main and as emission map; only the bump map takes
    // the normal texture.
    void expectShirt(const std::shared_ptr<Texture>& colour,
                     const std::shared_ptr<Texture>& normal) const {
        EXPECT_EQ(effect->shirtMat->texture("_MainTex"), colour);
        EXPECT_EQ(effect->shirtMat->texture("_BumpMap"), normal);
        EXPECT_EQ(effect->shirtMat->texture("_EmissionMap"), colour);
    }

    test::EngineHarness harness;
    PlayerScript* player = nullptr;
    OverPowerEffect* effect = nullptr;
};

TEST_F(OverPowerEffectTest, BeforeTheButtonTheBodiesAreHeldFlatInTheirPlainShirt) {
    expectShirt(effect->normalShirt, effect->normalShirtNor);
    // A weight set from outside is gone after one frame, which shows that the effect keeps writing
    // the weight and does not set it just once.
    setSwell(55);
    harness.frame();
    expectSwell(0);
    EXPECT_FALSE(effect->overPowerPart->isPlaying());
}

TEST_F(OverPowerEffectTest, TheButtonFillsThePowerAndPutsOnTheLookToStay) {
    player->powerAmount = 37;
    effect->OverPowerButton();
    // The power is set, not added to: 37 becomes 100 here, and 120 becomes 100 in the next test.
    EXPECT_EQ(player->powerAmount, 100.0f);
    EXPECT_TRUE(effect->overPowerPart->isPlaying());
    expectShirt(effect->powerShirt, effect->powerShirtNor);
    harness.frame();
    expectSwell(100);
    // The same check as before the press, now with 100 as the weight that is held.
    setSwell(20);
    harness.frames(30);
    expectSwell(100);
}

TEST_F(OverPowerEffectTest, PressingAgainRepeatsEveryStep) {
    effect->OverPowerButton();
    harness.run(3.0); // the burst has run out
    // Once the burst has ended, a playing burst can come only from the second press.
    ASSERT_FALSE(effect->overPowerPart->isPlaying());
    // Power and shirt are moved away from what the first press left, so that each step of the
    // second has something to put right.
    player->powerAmount = 120;
    effect->shirtMat->setTexture("_MainTex", effect->normalShirt);
    effect->OverPowerButton();
    EXPECT_EQ(player->powerAmount, 100.0f);
    EXPECT_TRUE(effect->overPowerPart->isPlaying());
    expectShirt(effect->powerShirt, effect->powerShirtNor);
    harness.frame();
    expectSwell(100);
}

TEST(OverPowerInGameTest, TheButtonIsOfferedInAFightAndItsPowerStartsOverPower) {
    test::GameHarness game;
    // Has to be stored before the first frames, so that the game starts with it.
    game.prefs().setInt(keys::LvlDisplay, 3); // the first level that allows over-power
    game.prefs().setInt(keys::Level, 2);
    game.frames(2);
    ASSERT_NE(game.scene().find("OverPowerClosed"), nullptr);
    EXPECT_EQ(game.scene().find("OverPowerButton"), nullptr); // no look to put on in training

    game.click("Fight");
    game.run(0.1);
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 4.0));
    game.frames(1);
    PlayerScript& fighter = *game.scene().findFirst<PlayerScript>();
    OverPowerEffect& effect = *fighter.getComponent<OverPowerEffect>();
    // The button only fills the power and puts on the look. The over-power itself starts with the
    // next tap, further down.
    game.click("OverPowerButton");
    EXPECT_EQ(fighter.powerAmount, 100.0f);
    EXPECT_EQ(effect.shirtMat->mainTexture(), effect.powerShirt);
    // The swell needs this frame; power and shirt did not.
    game.frames(1);
    for (const auto& body : effect.overPowerMaterials) {
        EXPECT_EQ(body->blendShapeWeight(0), 100.0f) << body->name();
    }

    game.click("TapButton");
    EXPECT_TRUE(fighter.isOverPower);
    game.frames(1);
    EXPECT_NE(game.scene().find("OverPowerOpen"), nullptr);
    EXPECT_EQ(game.scene().find("OverPowerClosed"), nullptr);
    // When the over-power has run out, the button is offered again in the same fight.
    ASSERT_TRUE(game.runUntil([&] { return !fighter.isOverPower; }, 6.0));
    game.frames(1);
    EXPECT_NE(game.scene().find("OverPowerButton"), nullptr);
}

} // namespace
} // namespace brawn
