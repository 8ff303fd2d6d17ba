/*
 * Checks a component that picks a random sprite from a win or a lose list, puts its texture on a
 * material and plays a particle effect. The first tests use a bare scene with generated sprites,
 * whose names tell which list a picture came from. The last plays the real game to a lost fight
 * and checks which of its selectors responds.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/emoji_selector.h"
#include "game/flow/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

#include "support/engine_harness.h"
#include "support/game/game_harness.h"

namespace brawn {
namespace {

std::vector<std::shared_ptr<Sprite>> sprites(const std::string& prefix, int count) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < count; ++i) {
        // Sprite and texture share the name, so the texture found on the material identifies the
        // sprite.
        const std::string name = prefix + std::to_string(i);
        out.push_back(std::make_shared<Sprite>(name, std::make_shared<Texture>(name, 4, 4)));
    }
    return out;
}

class EmojiSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([](Scene&) {});
        // The object is created inactive so that `playOnActivate` can be cleared before
        // activation. Otherwise the effect could already be playing, and the `isPlaying` checks
        // would say nothing about `SelectEmoji`.
        SceneObject& burst = harness.scene().createObject("EmojiBurst", nullptr, false);
        ParticleEffect& particle = burst.addComponent<ParticleEffect>();
        particle.playOnActivate = false;
        burst.setActive(true);
        selector = &burst.addComponent<EmojiSelector>();
        selector->emojiParticle = particle;
        selector->emojiMat = std::make_shared<Material>("Emoji");
        selector->winEmoji = sprites("win", 3);
        selector->loseEmoji = sprites("lose", 2);
    }

    std::string shownTexture() const {
        auto texture = selector->emojiMat->texture("_MainTex");
        // No texture yet gives an empty string, which the empty-list test expects.
        return texture ? texture->name() : "";
    }

    test::EngineHarness harness;
    EmojiSelector* selector = nullptr;
};

TEST_F(EmojiSelectorTest, ShowsARandomPictureOfTheAskedListAndPlays) {
    std::set<std::string> shown;
    // With three pictures drawn evenly, the chance that 40 draws miss one is below one in a
    // million.
    for (int i = 0; i < 40; ++i) {
        selector->SelectEmoji(true);
        shown.insert(shownTexture());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"win0", "win1", "win2"}));
    EXPECT_TRUE(selector->emojiParticle->isPlaying());

    selector->SelectEmoji(false);
    EXPECT_EQ(shownTexture().rfind("lose", 0), 0u);
}

TEST_F(EmojiSelectorTest, AnEmptyListIsReportedAndShowsNothing) {
    std::string logged;
    // The sink writes to a local string, so the previous one has to be put back before the test
    // ends.
    auto previous = Log::setSink([&](Log::Level, std::string_view m) { logged = m; });
    selector->loseEmoji.clear();
    selector->SelectEmoji(false);
    Log::setSink(previous);
    EXPECT_NE(logged.find("EmojiBurst"), std::string::npos);
    EXPECT_EQ(shownTexture(), "");
    EXPECT_FALSE(selector->emojiParticle->isPlaying());
}

TEST(EmojiSelectorInGameTest, ALostFightSendsUpSadFacesFromTheOpenLevelOnly) {
    test::GameHarness game;
    game.frames(2);
    game.click("Fight");
    game.run(0.1);
    ASSERT_TRUE(game.runUntil(
        [&] {
            const auto& events = game.events();
            // The list may still be empty in the first frames, and `back` on an empty list is
            // undefined, so emptiness is checked first. No tap is made, and the fight is lost
            // within the 20 seconds.
            return !events.empty() && events.back() == "UiManager.fail";
        },
        20.0));
    int playing = 0;
    for (EmojiSelector* selector : game.scene().findAll<EmojiSelector>(true)) {
        if (selector->emojiParticle->isPlaying()) {
            ++playing;
            EXPECT_TRUE(selector->isActiveAndEnabled());
            // `rfind` with position 0 matches at the start only, so this is a prefix test.
            EXPECT_EQ(selector->emojiMat->mainTexture()->name().rfind("Emoji", 0), 0u);
            EXPECT_NE(selector->emojiMat->mainTexture(), selector->winEmoji[0]->texture());
        }
    }
    EXPECT_EQ(playing, 1);
}

} // namespace
} // namespace brawn
