/*
 * Checks the real tattoo catalogue and then plays the whole way from training through the shop and
 * back. The catalogue tests draw synthetic traces with seeded noise and require each tattoo to be
 * recognised as itself and not accepted as another. The journey tests enter the shop, draw either
 * through scripted input or directly on the surface, click the screen's buttons and watch objects,
 * stored progress and scene loads. Those tests must call enterShop before drawing, since it finds
 * the surface that the trace helper uses.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/script.h"
#include "app/runner/script_player.h"
#include "content/areas/roster_models.h"
#include "content/areas/tattoo_catalogue.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/upgrades/change_player_data.h"
#include "platform/animation/animator.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/gesture/drawing_ink.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/gesture/gesture_recognizer.h"
#include "platform/gesture/gesture_sketch.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/layout_check.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

using Strings = std::vector<std::string>;

// A fresh generator per call makes the trace depend only on its arguments, so a failing seed can
// be repeated.
std::vector<GestureStroke> sketch(const GesturePattern& pattern, float noise, std::uint64_t seed) {
    Random random(seed);
    return sketchGesture(pattern, {.center = {540, 960}, .size = 600, .noise = noise}, random);
}

// Applies the same bar as the drawing screen, on the rounded percentage: 0.894 gives 89 and fails,
// 0.9 gives 90 and passes. An empty result fails too.
bool passes(const std::optional<GestureResult>& result) {
    return result && math::roundToInt(result->score * 100.0f) >= 90;
}

TEST(TattooCatalogueTest, TracesOfEveryTattooAreRecognisedAsItselfAndAccepted) {
    const std::vector<GesturePattern> patterns = content::tattooPatterns();
    ASSERT_GE(patterns.size(), 6u);
    const GestureRecognizer recognizer(patterns);
    for (const GesturePattern& pattern : patterns) {
        const auto exact = recognizer.recognize(sketch(pattern, 0.0f, 1));
        ASSERT_TRUE(exact);
        EXPECT_EQ(exact->name, pattern.name);
        EXPECT_GE(exact->score, 0.99f);
    }
    // Out of 40 seeds, all 40 must pass at noise 0.3 and at least 40 * 9 / 10 = 36 at noise 1.0.
    constexpr int seeds = 40;
    // A careful finger always passes; a hurried one nearly always.
    for (const auto& [noise, least] : {std::pair{0.3f, seeds}, std::pair{1.0f, seeds * 9 / 10}}) {
        for (const GesturePattern& pattern : patterns) {
            SCOPED_TRACE(pattern.name + " at noise " + std::to_string(noise));
            int accepted = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                const auto drawn = recognizer.recognize(sketch(pattern, noise, seed));
                ASSERT_TRUE(drawn);
                // The name has to be right for every seed, even for those hurried traces whose
                // score may fall short.
                EXPECT_EQ(drawn->name, pattern.name) << "seed " << seed;
                accepted += passes(drawn) ? 1 : 0;
            }
            EXPECT_GE(accepted, least);
        }
    }
}

TEST(TattooCatalogueTest, ACarefulTraceOfOneTattooNeverPassesForAnother) {
    const std::vector<GesturePattern> patterns = content::tattooPatterns();
    for (std::size_t drawn = 0; drawn < patterns.size(); ++drawn) {
        // Even with its own pattern missing, so that another one is the nearest.
        std::vector<GesturePattern> others = patterns;
        // With the drawn tattoo taken out, the recognizer has to name one of the others, which is
        // the hardest case for a false acceptance.
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(drawn));
        const GestureRecognizer recognizer(others);
        for (int seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(patterns[drawn].name + " seed " + std::to_string(seed));
            const auto result = recognizer.recognize(sketch(patterns[drawn], 0.3f, seed));
            // A result is still required, because an empty one would pass the next check without
            // testing any score.
            ASSERT_TRUE(result);
            EXPECT_FALSE(passes(result)) << "passes for " << result->name;
        }
    }
}

// The count is already raised when a tattoo is on show, so the entry is the count minus one,
// modulo the size: 3 gives 2 and size + 1 gives 0. A count of 0 also gives the first entry.
TEST(TattooCatalogueTest, TheVisitCountNamesTheTattooLastSetUpGoingRoundTheCatalogue) {
    const int size = static_cast<int>(content::tattooDesigns().size());
    EXPECT_EQ(content::tattooShownAt(0), 0);
    EXPECT_EQ(content::tattooShownAt(1), 0);
    EXPECT_EQ(content::tattooShownAt(3), 2);
    EXPECT_EQ(content::tattooShownAt(size), size - 1);
    EXPECT_EQ(content::tattooShownAt(size + 1), 0);
    EXPECT_EQ(content::tattooShownAt(size + 2), 1);
    EXPECT_EQ(content::tattooShownAt(3 * size), size - 1);
}

TEST(TattooCatalogueTest, EveryTattooStandsOutOnEveryCharactersSkin) {
    for (const content::RosterCharacter& character : content::rosterCharacters()) {
        const Color skin = character.look.skin;
        for (const content::TattooDesign& design : content::tattooDesigns()) {
            SCOPED_TRACE(design.name + " on " + character.name);
            const std::shared_ptr<Texture> texture = content::tattooSkin(design, skin);
            // The ink's core is the pixel that stands out most.
            float best = 1;
            // Looks at every pixel and keeps the highest contrast with the bare skin. It starts
            // from 1, the ratio of two equal colours, so a texture without visible ink fails.
            for (int y = 0; y < texture->height(); ++y) {
                for (int x = 0; x < texture->width(); ++x) {
                    best = std::max(best, contrastRatio(texture->pixel(x, y), skin));
                }
            }
            EXPECT_GE(best, 4.5f);
        }
    }
}

// The whole game from training to the shop's chair, with the drawing screen open.
class TattooShopTest : public ::testing::Test {
protected:
    // Called by the tests or a derived SetUp rather than by this fixture's own, so that a test can
    // store a visit count before the shop opens. It returns void because the ASSERT macros need
    // that.
    void enterShop() {
        game.frames(2);
        game.click("Tattoo");
        ASSERT_TRUE(game.runUntil([&] { return game.scene().find("DrawCanvas") != nullptr; }, 8.0));
        game.frames(1); // the screen's first frame, as before any finger can reach it
        // Looked up on each entry, because a scene load replaces the objects and a pointer from an
        // earlier visit would dangle.
        surface = game.scene().findFirst<DrawingSurface>();
        ASSERT_NE(surface, nullptr);
    }

    // A finger on the surface, as the runner's script draws.
    void play(const std::string& lines) {
        // The parser returns a variant, so a script that did not parse fails here rather than in
        // the get below.
        auto script = app::parseScript(lines);
        ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptCommand>>(script));
        app::ScriptPlayer(game.engine(), std::get<std::vector<app::ScriptCommand>>(script),
                          1.0 / 60)
            .play();
    }
    // Draws a named tattoo straight onto the surface, without going through input. The pattern
    // comes from the surface's own recognizer, and the closing frame lets the screen react before
    // the test reads it.
    void trace(const std::string& name, float noise, std::uint64_t seed = 3) {
        const auto& patterns = surface->recognizer().patterns();
        const auto it = std::find_if(patterns.begin(), patterns.end(),
                                     [&](const GesturePattern& p) { return p.name == name; });
        ASSERT_NE(it, patterns.end());
        for (const GestureStroke& stroke : sketch(*it, noise, seed)) {
            surface->beginStroke(stroke.front());
            // Starts at 1 because beginStroke has already taken the first point.
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                surface->addPoint(stroke[i]);
            }
            surface->endStroke();
        }
        game.frames(1);
    }
    bool shown(const std::string& name) { return game.scene().find(name) != nullptr; }
    // Takes the last text found under that name, or an empty string if there is none.
    std::string result() {
        const Strings& texts = game.textsOf("TattooResult");
        return texts.empty() ? "" : texts.back();
    }
    // The prefix is 16 characters long, so the number starts at index 16, and stoi stops at the
    // percent sign: "Tattoo Matched: 97%" gives 97. With nothing after the prefix it returns -1,
    // which counts as below any passing score.
    int percent() {
        const std::string text = result();
        EXPECT_EQ(text.rfind("Tattoo Matched: ", 0), 0u) << text;
        return text.size() > 16 ? std::stoi(text.substr(16)) : -1;
    }

    test::GameHarness game;
    DrawingSurface* surface = nullptr;
};

// Returns the shortest distance from a point to a polyline, which must hold at least one point.
// Each segment is tested at the point's projection, clamped to the segment's ends: for (0,0) to
// (10,0) and the point (15,0), t is 1.5, clamped to 1, so the distance is 5. A segment of zero
// length uses t = 0, which avoids dividing by zero.
float distanceToLine(Vec2 p, const std::vector<Vec2>& line) {
    float nearest = glm::distance(p, line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 a = line[i - 1];
        const Vec2 ab = line[i] - a;
        const float t = glm::dot(ab, ab) > 0
                            ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f)
                            : 0.0f;
        nearest = std::min(nearest, glm::distance(p, a + ab * t));
    }
    return nearest;
}

class TattooJourneyTest : public TattooShopTest {
protected:
    void SetUp() override { enterShop(); }

    // What the screen draws of the surface follows every point the finger went through.
    void expectInkWhereTheFingerWent() {
        const DrawingInk* ink = game.scene().findFirst<DrawingInk>();
        ASSERT_NE(ink, nullptr);
        EXPECT_EQ(ink->surface.get(), surface);
        // The spacing asked of the ink. A finger point may lie at most half a piece, 4 units, from
        // the drawn line, plus 0.01 for rounding.
        constexpr float piece = 8;
        const auto lines = ink->lines(piece);
        const std::vector<GestureStroke>& strokes = surface->strokes();
        ASSERT_FALSE(strokes.empty());
        ASSERT_EQ(lines.size(), strokes.size());
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            for (const Vec2 p : strokes[i]) {
                ASSERT_LE(distanceToLine(p, lines[i]), piece * 0.5f + 0.01f) << "stroke " << i;
            }
        }
    }
};

TEST_F(TattooJourneyTest, AnAcceptedTattooIsInkedOnceThePlayerConfirmsItAndShownOff) {
    // The visit is counted as soon as the screen opens, before anything is drawn.
    EXPECT_EQ(game.prefs().getInt(keys::TattoIndex, 0), 1);
    EXPECT_TRUE(shown("TattooNameStar"));
    EXPECT_TRUE(shown("BackToTraining"));
    // Goes through the script player and so through the input path, unlike trace.
    play("draw Star noise\n");
    expectInkWhereTheFingerWent();
    EXPECT_GE(percent(), 90);

    // Nothing is applied, nor is a verdict given, until the player asks.
    game.run(3.0);
    EXPECT_TRUE(shown("DrawCanvas"));
    EXPECT_FALSE(shown("TattooAccepted"));
    EXPECT_FALSE(shown("TattooTransfer"));
    game.click("TattooDone");
    EXPECT_TRUE(shown("ApplyTattoo"));
    EXPECT_FALSE(shown("TattooRefused"));
    game.run(3.0);
    EXPECT_TRUE(shown("DrawCanvas"));
    game.click("ApplyTattoo");

    // The tattoo is carried to the chest and the machine buzzes until the reload.
    ASSERT_TRUE(game.runUntil([&] { return shown("TattooTransfer"); }, 0.1));
    EXPECT_FALSE(shown("DrawCanvas"));
    EXPECT_TRUE(shown("ApplyTattooUi"));
    // The tattoo object disappears on contact, so the moment it is gone is taken as the start of
    // the five-second wait.
    ASSERT_TRUE(game.runUntil([&] { return !shown("TattooTransfer"); }, 3.0));
    const double contact = game.engine().time().realtimeSinceStartup();
    EXPECT_FALSE(shown("ApplyTattooUi"));
    ASSERT_TRUE(game.runUntil([&] { return game.loads().size() == 2; }, 6.0));
    // Measured in real time and within 0.05 s, which leaves room for the length of a frame.
    EXPECT_NEAR(game.engine().time().realtimeSinceStartup() - contact, 5.0, 0.05);
    EXPECT_EQ(game.loads().back(), "Tattoo");
    bool buzzed = false;
    // Searches the whole record, because other haptic calls may surround the machine's 15 ms
    // buzzes.
    for (const auto& call : game.haptics().calls()) {
        buzzed = buzzed || call == RecordingHaptics::Call{"vibrate", 15};
    }
    EXPECT_TRUE(buzzed);

    game.frames(1);
    SceneObject* fighter = game.scene().find("TattooFighter");
    ASSERT_NE(fighter, nullptr);
    // The roster is found through the fighter's parent, among the children there.
    const ChangePlayerData& roster = *fighter->parent()->getComponentInChildren<ChangePlayerData>();
    const int pose = roster.shownModel().getComponent<Animator>()->getInteger("player");
    EXPECT_TRUE(pose == 8 || pose == 9) << pose;
    MeshRenderer* skin = game.scene().find("TattooSkin")->getComponent<MeshRenderer>();
    // With a count of 1 the entry on show is 0, so the skin has to carry the star that was just
    // drawn.
    EXPECT_EQ(skin->sharedMaterial()->mainTexture()->name(), "SkinStar");

    // Nothing is clicked here: the showing off must end by itself and load training again.
    ASSERT_TRUE(game.runUntil([&] { return game.loads().size() == 3; }, 4.0));
    EXPECT_EQ(game.loads(), (Strings{"Training", "Tattoo", "Training"}));
    // Showing the tattoo off is not a visit, so the count is still 1.
    EXPECT_EQ(game.prefs().getInt(keys::TattoIndex, 0), 1);
}

TEST_F(TattooJourneyTest, ARefusedDrawingSaysSoAndCanBeWipedForAnotherTry) {
    trace("Heart", 0.0f); // another tattoo than the one shown
    // A pattern other than the expected one writes no text, so the result stays empty.
    EXPECT_EQ(result(), "");
    game.click("TattooDone");
    EXPECT_TRUE(shown("TattooRefused"));
    EXPECT_FALSE(shown("TattooAccepted"));

    // A further stroke takes the old verdict away.
    trace("Star", 5.0f, 5); // a wild scrawl of the right one
    // The percent helper also checks the text's prefix, so this needs the scrawl to be recognised
    // as the star and still score under 90.
    EXPECT_LT(percent(), 90);
    EXPECT_FALSE(shown("TattooRefused"));
    game.click("TattooDone");
    EXPECT_TRUE(shown("TattooRefused"));

    game.click("ClearDrawing");
    // Clearing removes the strokes and the refusal together, while the screen stays open for
    // another try.
    EXPECT_TRUE(surface->strokes().empty());
    EXPECT_FALSE(shown("TattooRefused"));
    EXPECT_TRUE(shown("DrawCanvas"));
    trace("Star", 0.0f);
    game.click("TattooDone");
    EXPECT_TRUE(shown("TattooAccepted"));
    EXPECT_FALSE(shown("TattooRefused"));
    game.click("ApplyTattoo");
    game.frames(1);
    EXPECT_TRUE(shown("TattooTransfer"));
}

TEST_F(TattooJourneyTest, ThePlayerCanLeaveTheShopForTrainingAndComesBackToTheNextTattoo) {
    trace("Heart", 0.0f);
    game.click("TattooDone");
    ASSERT_TRUE(shown("BackToTraining"));
    game.click("BackToTraining");
    ASSERT_TRUE(game.runUntil([&] { return game.loads().size() == 2; }, 1.0));
    // Leaving loads training directly, without the tattoo area in between.
    EXPECT_EQ(game.loads(), (Strings{"Training", "Training"}));
    EXPECT_FALSE(shown("DrawCanvas"));
    // The visit counted, so the next one shows the next tattoo.
    EXPECT_EQ(game.prefs().getInt(keys::TattoIndex, 0), 1);
    // The second entry also fetches the new scene's surface. The count rises to 2, which is why
    // the second tattoo is shown.
    enterShop();
    EXPECT_TRUE(shown("TattooNameHeart"));
    EXPECT_TRUE(shown("BackToTraining"));
}

// Visits stored before the shop opens, and the tattoo it then shows and accepts.
class TattooRoundJourneyTest : public TattooShopTest,
                               public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(TattooRoundJourneyTest, PastTheCatalogueTheShopGoesOnInOrderAndAcceptsTheTattooShown) {
    const auto [visits, name] = GetParam();
    game.prefs().setInt(keys::TattoIndex, visits);
    // The count is written before the relaunch, so the shop opens with it as the stored progress.
    game.relaunch();
    enterShop();
    EXPECT_TRUE(shown(std::string("TattooName") + name));
    trace(name, 0.3f);
    // Noise of 0.3 is the careful level, which the catalogue test expects to pass for each of its
    // seeds.
    EXPECT_GE(percent(), 90);
    game.click("TattooDone");
    EXPECT_TRUE(shown("TattooAccepted"));
    EXPECT_EQ(game.prefs().getInt(keys::TattoIndex, 0), visits + 1);
}

// The expected names assume a catalogue of six: 6 modulo 6 is 0, 7 gives 1, 11 gives 5 and 14
// gives 2. Adding or reordering tattoos means changing these pairs.
INSTANTIATE_TEST_SUITE_P(Visits, TattooRoundJourneyTest,
                         ::testing::Values(std::pair{6, "Star"}, std::pair{7, "Heart"},
                                           std::pair{11, "Dragon"}, std::pair{14, "Lightning"}));

// Runs the whole journey from a single script, with no checks between the steps. The last wait of
// 12 s has to cover carrying the tattoo, the five seconds of machine work and the showing off
// before training loads again.
TEST(TattooScriptTest, AScriptedTraceOfTheFirstTattooGoesAllTheWayBackToTraining) {
    test::GameHarness game;
    auto script = app::parseScript("wait 0.5\nclick Tattoo\nwait 3\ndraw Star noise\n"
                                   "click TattooDone\nclick ApplyTattoo\nwait 12\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptCommand>>(script));
    app::ScriptPlayer(game.engine(), std::get<std::vector<app::ScriptCommand>>(script), 1.0 / 60)
        .play();
    EXPECT_EQ(game.loads(), (Strings{"Training", "Tattoo", "Training"}));
    EXPECT_EQ(game.prefs().getInt(keys::TattoIndex, 0), 1);
}

} // namespace
} // namespace brawn
