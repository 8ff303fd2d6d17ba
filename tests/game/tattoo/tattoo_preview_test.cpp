/*
 * Tests the tattoo area at two levels: what the preview shows and where the camera goes, and when
 * the game leaves for training. Both go through one helper that writes the preferences, relaunches
 * the harness and waits for the "Tattoo" load. From then on progress is read from the harness's
 * list of loads, where the second entry is the tattoo area and a third is the return to training.
 * The preview tests run once for each character value, the timing tests once for each pairing of a
 * use with a list of frame times.
 */
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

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
#include "platform/time/time.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

// Starts the game as `character`, wearing the star, and opens the tattoo area.
void openTattooArea(test::GameHarness& game, int character) {
    // The preferences go in before the relaunch, so that the game starts up with them already
    // stored.
    game.prefs().setInt(keys::CurrentPlayer, character);
    game.prefs().setInt(keys::unlockedPlayerOf(character), 1);
    game.prefs().setInt(keys::TattoIndex, 1);
    game.relaunch();
    game.frames(2);
    // Both flags are set before RestartGame, so that the restart finds the tattoo area as its
    // destination.
    LevelManager::moveToTraining = false;
    LevelManager::moveToTattoo = true;
    UiManager::Instance->RestartGame();
    // The launch accounts for the first load, so a count of 2 means the restart has loaded its
    // scene. A fatal assertion leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(game.runUntil([&] { return game.loads().size() == 2; }, 1.0));
    ASSERT_EQ(game.loads().back(), "Tattoo");
}

// The tattoo area of each character, wearing the star, with its tattoo preview.
class TattooPreviewTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openTattooArea(game, GetParam()));
        game.frames(2);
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
    // Holds the key for one frame and leaves it up for the next, so one call is one complete press
    // and a later call starts from a released key.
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
    // The resting position, which the end of the test compares with. The ten frames that follow
    // show that the camera does not drift before the button is clicked.
    const Vec3 start = camera().position();
    game.frames(10);
    EXPECT_EQ(camera().position(), start);

    game.click("LookAtTattoo");
    game.run(1.0);
    // The mesh bounds are in the patch's local space, so their centre is taken through the patch's
    // transform to get the tattoo's place in the world.
    const Vec3 tattoo = patch().transform().transformPoint(patch().mesh()->bounds().center);
    EXPECT_LT(glm::distance(camera().position(),
                            game.scene().find("TattooViewCam")->transform().position()),
              0.01f);
    EXPECT_LT(glm::distance(camera().position(), tattoo), 3.5f);
    // The dot product of two unit vectors is the cosine of the angle between them, so this is how
    // many degrees the tattoo lies off the middle of the view.
    const float offAxis = glm::degrees(
        std::acos(glm::dot(camera().forward(), glm::normalize(tattoo - camera().position()))));
    EXPECT_LT(offAxis, 8.0f);
    EXPECT_EQ(poses(), "TattooPreview");
    ASSERT_TRUE(shown("NextTattoo"));
    EXPECT_FALSE(shown("LookAtTattoo"));

    // Each click moves one tattoo on from the star the character came in with: star, heart,
    // lightning.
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
    // Still the launch and the tattoo area: neither the close look nor closing it has loaded
    // another scene.
    EXPECT_EQ(game.loads().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Characters, TattooPreviewTest, ::testing::Values(0, 1, 2));

// When the player opens and closes the preview's close look, in seconds after the tattoo area
// opens (negative: never), and when the game is back in training.
struct PreviewUse {
    const char* name;
    double openAt;
    double closeAt;
    double backAt;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages
// instead of the raw bytes.
void PrintTo(const PreviewUse& use, std::ostream* os) {
    *os << use.name;
}

// An untouched preview returns at 3.5 s. A closed one returns 1.5 s after closing when that is
// later: 8.0 + 1.5 = 9.5 and 2.6 + 1.5 = 4.1.
const PreviewUse previewUses[] = {
    {"Untouched", -1, -1, 3.5},
    // Held past the show-off for as long as it is open, and a moment more.
    {"OpenLong", 0.6, 8.0, 9.5},
    // Closed shortly before the show-off would end: still a moment to see the fighter again.
    {"ClosedEarly", 0.6, 2.6, 4.1},
};

class TattooAreaReturnTest
    : public ::testing::TestWithParam<std::tuple<PreviewUse, std::vector<double>>> {};

TEST_P(TattooAreaReturnTest, GoesBackToTrainingAfterTheShowOffUnlessThePreviewIsOpen) {
    const auto& [use, frameTimes] = GetParam();
    test::GameHarness game;
    // Set before the area is opened, so that the launch and the restart run on these frame times
    // too.
    game.setFrameTimes(frameTimes);
    ASSERT_NO_FATAL_FAILURE(openTattooArea(game, 0));
    const Time& time = game.engine().time();
    const double opened = time.realtimeSinceStartup();
    // Runs to a moment counted from the opening of the area, not from the call. The limit is a
    // second longer than the target, so the condition ends the run first.
    auto runTo = [&](double at) {
        game.runUntil([&] { return time.realtimeSinceStartup() - opened >= at; }, at + 1);
    };
    const bool open = use.openAt >= 0;
    if (open) {
        runTo(use.openAt);
        game.click("LookAtTattoo");
        runTo(use.closeAt);
        EXPECT_EQ(game.loads().size(), 2u) << "the game left the tattoo area while it was open";
        // Trying on another tattoo just before closing must not shift the return either.
        game.click("NextTattoo");
        game.click("ClosePreview");
        EXPECT_EQ(game.scene().find("TattooPreviewPanel"), nullptr);
    }
    ASSERT_TRUE(game.runUntil([&] { return game.loads().size() == 3; }, 12.0));
    EXPECT_EQ(game.loads().back(), "Training");
    // The tolerance spans two of the longest frames, 0.04 s each, because the return can be
    // noticed only at a frame's end.
    EXPECT_NEAR(time.realtimeSinceStartup() - opened, use.backAt, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Uses, TattooAreaReturnTest,
                         ::testing::Combine(::testing::ValuesIn(previewUses),
                                            ::testing::Values(std::vector<double>{1.0 / 30},
                                                              std::vector<double>{0.016, 0.033,
                                                                                  0.007, 0.04})),
                         [](const auto& info) {
                             // Joins both parameters into a unique name such as OpenLongUneven.
                             // GoogleTest takes only letters, digits and underscores here.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param).size() == 1 ? "Fps30" : "Uneven");
                         });

} // namespace
} // namespace brawn
