/*
 * Tests the drawing screen: which tattoo an opening shows, how the stored visit count moves, and
 * when a recognised gesture is accepted. Opening the screen sets up the catalogue entry and the
 * expected pattern from the stored count. OnRecognize then updates isSame, isMatch and the result
 * text, DoneBtn picks a panel from the verdict, and CheckResult passes an accepted tattoo on to
 * TattooLevelMain. Most tests hand results straight to the handler, so the name and score are
 * exact and no strokes are drawn.
 */
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/stored_progress.h"
#include "game/tattoo/example_gesture_handler.h"
#include "game/tattoo/tatto_setup.h"
#include "game/tattoo/tattoo_catalogue.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// Must equal the number of names below, because catalogue entry i and pattern i have to belong
// together.
constexpr int catalogueSize = 3;
const std::vector<std::string> names{"star", "heart", "bolt"};

// A drawing screen with a catalogue of three tattoos, closed until a test opens it.
class TattooDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            // The screen is created inactive, so no visit is counted until a test opens it. A test
            // can therefore write the stored count first.
            SceneObject& screen = scene.createObject("DrawCanvas", nullptr, false);
            SceneObject& pad = scene.createObject("Pad", &screen);
            surface = &pad.addComponent<DrawingSurface>();
            std::vector<GesturePattern> patterns;
            // All patterns share the same stroke. That does no harm here, since the tests supply
            // the recognised name themselves.
            for (const std::string& name : names) {
                patterns.push_back({name, {{{0, 0}, {1, 1}}}});
            }
            surface->recognizer().setPatterns(patterns);
            catalogue = &pad.addComponent<TattooCatalogue>();
            for (int i = 0; i < catalogueSize; ++i) {
                auto texture = std::make_shared<Texture>("t" + std::to_string(i), 4, 4);
                catalogue->tattooBg.push_back(std::make_shared<Sprite>("bg", texture));
                catalogue->tattooDoted.push_back(std::make_shared<Sprite>("dots", texture));
                catalogue->tattooDrawObjs.push_back(scene.createObject("Obj", &screen, false));
            }
            catalogue->tattooBgUi = scene.createObject("Bg", &screen).addComponent<Image>();
            catalogue->tattooDotedUi = scene.createObject("Dots", &screen).addComponent<Image>();
            setup = &pad.addComponent<TattoSetup>();

            // The controller stands outside the screen, so closing the screen does not deactivate
            // it.
            main = &scene.createObject("Controller").addComponent<TattooLevelMain>();
            main->applyTattoo = scene.createObject("Transfer");
            handler = &screen.addComponent<ExampleGestureHandler>();
            handler->recognizer = *surface;
            handler->tattooMain = *main;
            handler->textResult = scene.createObject("Result", &screen).addComponent<Text>();
            handler->yesNoPanel = scene.createObject("Yes", &screen);
            handler->completeTattoPanel = scene.createObject("More", &screen);
        });
        harness.frame();
    }

    PreferenceStore& prefs() { return harness.engine().prefs(); }
    // Opens the drawing screen as the mode camera does; the first frame hides both panels.
    void open() {
        handler->object().setActive(true);
        harness.frame();
    }
    // Finds the entry by comparing sprite pointers, because all the backgrounds share the name
    // "bg". Returns -1 when the image shows none of them.
    int shownEntry() const {
        for (int i = 0; i < catalogueSize; ++i) {
            if (catalogue->tattooBgUi->sprite() ==
                catalogue->tattooBg[static_cast<std::size_t>(i)]) {
                return i;
            }
        }
        return -1;
    }
    // Goes past the surface and its recognizer, so the score reaches the handler unchanged.
    void recognize(const std::string& name, float score) {
        handler->OnRecognize(GestureResult{name, 0, score});
    }
    std::string text() const { return handler->textResult->text(); }

    test::EngineHarness harness;
    DrawingSurface* surface = nullptr;
    TattooCatalogue* catalogue = nullptr;
    TattoSetup* setup = nullptr;
    TattooLevelMain* main = nullptr;
    ExampleGestureHandler* handler = nullptr;
};

TEST_F(TattooDrawingTest, TheFirstVisitShowsTheFirstTattooCountsItAndExpectsItsPattern) {
    open();
    EXPECT_EQ(shownEntry(), 0);
    EXPECT_EQ(catalogue->tattooDotedUi->sprite(), catalogue->tattooDoted[0]);
    EXPECT_TRUE(catalogue->tattooDrawObjs[0]->activeSelf());
    EXPECT_FALSE(catalogue->tattooDrawObjs[1]->activeSelf());
    // The count is raised on opening, so it is one ahead of the entry shown. The default of -1
    // tells a missing value from a stored 0.
    EXPECT_EQ(prefs().getInt(keys::TattoIndex, -1), 1);
    // SetUp leaves this reference unset, so the component has to find the surface by itself.
    EXPECT_EQ(setup->recognizer.get(), surface);
    EXPECT_FALSE(handler->yesNoPanel->activeSelf());
    EXPECT_FALSE(handler->completeTattoPanel->activeSelf());

    // A near-perfect score for the wrong pattern must not count.
    recognize("heart", 0.99f);
    EXPECT_FALSE(handler->isSame);
    recognize("star", 0.95f);
    EXPECT_TRUE(handler->isSame);
    EXPECT_TRUE(handler->isMatch);
}

TEST_F(TattooDrawingTest, EveryOpeningCountsAVisitAndTheCatalogueGoesRoundInOrder) {
    // Stored visits before the opening, and the entry then shown.
    const std::vector<std::pair<int, int>> visits{{1, 1}, {2, 2}, {3, 0}, {4, 1}, {8, 2}};
    // The entry shown is the stored count modulo three: 3 gives 0, 4 gives 1 and 8 gives 2.
    for (const auto& [stored, shown] : visits) {
        SCOPED_TRACE(stored);
        prefs().setInt(keys::TattoIndex, stored);
        // The screen is still open from the previous round, and only a change from inactive to
        // active counts as an opening.
        handler->object().setActive(false);
        open();
        EXPECT_EQ(shownEntry(), shown);
        EXPECT_TRUE(catalogue->tattooDrawObjs[static_cast<std::size_t>(shown)]->activeSelf());
        // The component's index is one-based: it is 1 while entry 0 is on screen.
        EXPECT_EQ(setup->tattoIndex, shown + 1);
        EXPECT_EQ(prefs().getInt(keys::TattoIndex, -1), stored + 1);
    }
}

TEST_F(TattooDrawingTest, AStoredCountThatPlayNeverWritesShowsACatalogueTattooAndNeverWraps) {
    constexpr int most = std::numeric_limits<int>::max();
    // Stored visits, the entry then shown, and what is stored after the opening.
    struct Visit {
        int stored, shown, after;
    };
    const std::vector<Visit> visits{
        {-1, 0, 1}, {std::numeric_limits<int>::min(), 0, 1}, {most, most % catalogueSize, most}};
    // Negative counts start again as a first visit, showing entry 0 and storing 1. The largest int
    // cannot be raised without overflow, so it stays as it is; 2147483647 modulo 3 is 1, so entry
    // 1 shows.
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.stored);
        prefs().setInt(keys::TattoIndex, v.stored);
        handler->object().setActive(false);
        open();
        EXPECT_EQ(shownEntry(), v.shown);
        EXPECT_EQ(prefs().getInt(keys::TattoIndex, -1), v.after);
    }
}

// One row of the score table: the raw score, the percentage expected in the text without its sign,
// and whether it is accepted.
struct ScoreCase {
    float score;
    const char* shown;
    bool match;
};

class TattooScoreTest : public TattooDrawingTest,
                        public ::testing::WithParamInterface<ScoreCase> {};

// The verdict follows the rounded percentage, not the raw score: 0.894 shows 89 and fails, while
// 0.895 rounds to 90 and passes.
TEST_P(TattooScoreTest, TheExpectedPatternIsAcceptedFromNinetyPercent) {
    const ScoreCase c = GetParam();
    open();
    recognize("star", c.score);
    EXPECT_EQ(text(), std::string("Tattoo Matched: ") + c.shown + "%");
    EXPECT_EQ(handler->isMatch, c.match);
}

// Halfway cases as the product forms in 32-bit floating point: 89.5 rounds to 90, 88.5 to 88.
INSTANTIATE_TEST_SUITE_P(
    Scores, TattooScoreTest,
    ::testing::Values(ScoreCase{0.9f, "90", true}, ScoreCase{0.894f, "89", false},
                      ScoreCase{89.5f / 100.0f, "90", true}, ScoreCase{88.5f / 100.0f, "88", false},
                      ScoreCase{1.0f, "100", true}, ScoreCase{0.42f, "42", false}));

// Guards the table above. If either product were slightly off the half, those rows would no longer
// test rounding to the even neighbour.
TEST_F(TattooDrawingTest, TheHalfwayScoresAreExactInSinglePrecision) {
    EXPECT_EQ(89.5f / 100.0f * 100.0f, 89.5f);
    EXPECT_EQ(88.5f / 100.0f * 100.0f, 88.5f);
}

TEST_F(TattooDrawingTest, OtherPatternsAndEmptyResultsLeaveTheVerdictAlone) {
    open();
    // A marker text, so that an ignored result can be told from one that wrote something.
    handler->textResult->setText("before");
    recognize("heart", 1.0f);
    EXPECT_EQ(text(), "before");
    EXPECT_FALSE(handler->isSame);
    EXPECT_FALSE(handler->isMatch);

    handler->OnRecognize(std::nullopt);
    EXPECT_EQ(text(), "No Match");

    // Names the expected pattern but scores too low, so isSame is set while isMatch stays false.
    recognize("star", 0.8f);
    EXPECT_EQ(text(), "Tattoo Matched: 80%");
    EXPECT_FALSE(handler->isMatch);
    // Once the expected pattern was named, any pattern's score counts.
    recognize("bolt", 0.93f);
    EXPECT_EQ(text(), "Tattoo Matched: 93%");
    EXPECT_TRUE(handler->isMatch);
    // A weaker drawing later does not take the acceptance back, nor does an empty result.
    recognize("star", 0.3f);
    handler->OnRecognize(std::nullopt);
    EXPECT_TRUE(handler->isMatch);
    EXPECT_TRUE(handler->isSame);
}

// The screen is never opened here, so no pattern is expected and even a full score leaves flag and
// text untouched.
TEST_F(TattooDrawingTest, WithoutAVisitNothingIsCompared) {
    recognize("star", 1.0f);
    EXPECT_FALSE(handler->isSame);
    EXPECT_EQ(text(), "");
}

// Stored visits before the opening, and the pattern then shown and expected.
class TattooRoundTest : public TattooDrawingTest,
                        public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(TattooRoundTest, PastTheCatalogueTheTattooShownIsTheOneExpected) {
    const auto [stored, expected] = GetParam();
    prefs().setInt(keys::TattoIndex, stored);
    open();
    ASSERT_EQ(names[static_cast<std::size_t>(shownEntry())], expected);
    // The wrong names have to come first: once the expected one is recognised, any pattern's score
    // would count.
    for (const std::string& other : names) {
        if (other != expected) {
            recognize(other, 1.0f);
        }
    }
    EXPECT_FALSE(handler->isSame);
    recognize(expected, 0.91f);
    EXPECT_TRUE(handler->isSame);
    EXPECT_TRUE(handler->isMatch);
}

// Counts at and past the end of the catalogue: 3 modulo 3 is 0, 4 gives 1 and 8 gives 2, which are
// star, heart and bolt.
INSTANTIATE_TEST_SUITE_P(Visits, TattooRoundTest,
                         ::testing::Values(std::pair{catalogueSize, "star"},
                                           std::pair{catalogueSize + 1, "heart"},
                                           std::pair{2 * catalogueSize + 2, "bolt"}));

TEST_F(TattooDrawingTest, DoneShowsThePanelOfTheVerdictAndCheckHandsOnlyAnAcceptedTattoo) {
    open();
    // With nothing recognised yet, the verdict is a refusal, so the other panel shows and
    // CheckResult must hand nothing over.
    handler->DoneBtn();
    EXPECT_FALSE(handler->yesNoPanel->activeSelf());
    EXPECT_TRUE(handler->completeTattoPanel->activeSelf());
    handler->CheckResult();
    EXPECT_FALSE(main->isTattooDrawn);

    // The same calls after an accepted score swap the two panels and let the tattoo through.
    recognize("star", 0.97f);
    handler->DoneBtn();
    EXPECT_TRUE(handler->yesNoPanel->activeSelf());
    EXPECT_FALSE(handler->completeTattoPanel->activeSelf());
    handler->CheckResult();
    EXPECT_TRUE(main->isTattooDrawn);
}

} // namespace
} // namespace brawn
