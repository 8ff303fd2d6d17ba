/*
 * Checks how Girl turns the fighter's score into a face, a lean and a chest animation. The
 * hand-built tests write the score into a disabled PlayerScript and run frames; Girl copies the
 * score, moves its strengths ptAngry, ptSad, ptHappy and ptLast, and sets the blend shape weights
 * from them. The in-game tests reach the same values by playing a real fight until its result is
 * shown.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "game/fight/girl.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller_builder.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

#include "support/engine_harness.h"
#include "support/game/game_harness.h"

namespace brawn {
namespace {

using Weights = std::array<float, Girl::faceShapeCount>;

// Shapes that are not listed stay at 0, so a table also says which shapes a face must leave alone.
// An index has to be below faceShapeCount.
Weights weights(std::initializer_list<std::pair<int, float>> shapes) {
    Weights w{};
    for (const auto& [shape, weight] : shapes) {
        w[static_cast<std::size_t>(shape)] = weight;
    }
    return w;
}

// Weights at full strength 100. They are written out here and not read from Girl, so a face
// retuned there has to be changed here too.
const Weights angry =
    weights({{1, 45}, {3, 40}, {7, 65}, {8, 50}, {12, 72}, {14, 100}, {15, 24}, {20, 100}});
const Weights sad = weights({{1, 15}, {3, 15}, {5, 30}, {9, 100}, {12, 50}, {17, 51}});
const Weights happy = weights({{8, 100}, {11, 25}, {12, 70}, {14, 15}, {17, 20}});

enum class Face { Angry, Sad, Happy, Relaxing };

std::string toString(Face face) {
    switch (face) {
    case Face::Angry:
        return "angry";
    case Face::Sad:
        return "sad";
    case Face::Happy:
        return "happy";
    case Face::Relaxing:
        return "relaxing";
    }
    return "?";
}

// The girl on a fighter that does nothing of its own (disabled), so the test sets the score.
class GirlTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([this](Scene& scene) {
            // The chest animator runs only during play, so the state has to be Play from the
            // start.
            scene.createObject("Game").addComponent<UiManager>(GameState::Play);
            SceneObject& fighter = scene.createObject("Fighter");
            player = &fighter.addComponent<PlayerScript>();
            player->setEnabled(false);
            girl = &fighter.addComponent<Girl>();

            SceneObject& body = scene.createObject("GirlBody");
            auto mesh = std::make_shared<Mesh>("Face");
            // One vertex will do, as only the weights are read. The mesh does need a blend shape
            // for each index below faceShapeCount, because face() reads them all.
            mesh->setVertices({{0, 0, 0}});
            for (int i = 0; i < Girl::faceShapeCount; ++i) {
                mesh->addBlendShape("Shape" + std::to_string(i), {{0, 0, 1}});
            }
            girl->girl = body;
            girl->girlFaceBlendshape =
                scene.createObject("GirlFace", &body).addComponent<SkinnedMeshRenderer>(mesh);
            girl->boobsAnim =
                scene.createObject("GirlChest", &body)
                    .addComponent<Animator>(
                        AnimatorControllerBuilder("Chest").state("Bounce", 1.0f, true).build());
        });
    }

    Weights face() const {
        Weights w{};
        for (int i = 0; i < Girl::faceShapeCount; ++i) {
            w[static_cast<std::size_t>(i)] = girl->girlFaceBlendshape->blendShapeWeight(i);
        }
        return w;
    }
    // A weight is its target times strength / 100: shape 12 of the angry face, target 72, stands
    // at 36 at strength 50. Shapes with target 0 are compared too, so remains of another face fail
    // the check.
    void expectFace(const Weights& targets, float strength) const {
        const Weights shown = face();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i], targets[i] * strength / 100.0f, 1e-3f) << "shape " << i;
        }
    }
    // The face the last frame showed, told by the strengths it left.
    Face shownFace() const {
        // Angry is asked first, so an angry strength that was not cleared when the score moved on
        // would still answer Angry and fail the test.
        if (girl->ptAngry > 0) {
            return Face::Angry;
        }
        if (girl->ptSad > 0) {
            return Face::Sad;
        }
        return girl->ptHappy > 0 ? Face::Happy : Face::Relaxing;
    }
    float leanAngle(float pitch) const {
        // One angle covers the whole difference in rotation, so a wrong yaw or roll counts as much
        // as a wrong pitch.
        return math::angleBetween(girl->girl->transform().rotation(),
                                  math::fromEuler({pitch, 90, 0}));
    }

    test::EngineHarness harness;
    PlayerScript* player = nullptr;
    Girl* girl = nullptr;
};

TEST_F(GirlTest, TheScoreChoosesTheFaceAtEveryBoundary) {
    // 50 is where a lost fight leaves the score, 99 where a won one does.
    const std::pair<int, Face> cases[] = {
        {100, Face::Angry},   {99, Face::Angry},    {76, Face::Angry}, {75, Face::Relaxing},
        {65, Face::Relaxing}, {64, Face::Sad},      {55, Face::Sad},   {54, Face::Relaxing},
        {50, Face::Relaxing}, {40, Face::Relaxing}, {39, Face::Happy}, {0, Face::Happy},
    };
    harness.frame();
    for (const auto& [point, expected] : cases) {
        player->point = point;
        // One frame is enough to tell the face, since its strength is already above 0 after the
        // first step.
        harness.frame();
        EXPECT_EQ(girl->point, point);
        EXPECT_EQ(toString(shownFace()), toString(expected)) << "score " << point;
    }
}

TEST_F(GirlTest, AFaceBuildsUpAFifthPerFrameToFullAndAnotherFaceStartsFromNothing) {
    harness.frame();
    player->point = 90;
    harness.frame();
    EXPECT_FLOAT_EQ(girl->ptAngry, 0.2f);
    expectFace(angry, 0.2f);
    // 601 steps of 0.2 would make 120, so this also shows that the strength stops at 100.
    harness.frames(600);
    EXPECT_FLOAT_EQ(girl->ptAngry, 100.0f);
    // ptLast follows the strength of the face being built; it is what relaxing later fades from.
    EXPECT_FLOAT_EQ(girl->ptLast, 100.0f);
    expectFace(angry, 100.0f);

    player->point = 60;
    harness.frame();
    EXPECT_EQ(girl->ptAngry, 0.0f);
    EXPECT_FLOAT_EQ(girl->ptSad, 0.2f);
    expectFace(sad, 0.2f);

    player->point = 10;
    // 500 steps of 0.2 come to exactly 100 with nothing to spare, so rounding may leave the sum
    // slightly short. Hence the tolerance, and the face is compared at the strength really
    // reached.
    harness.frames(500);
    EXPECT_NEAR(girl->ptHappy, 100.0f, 1e-2f);
    EXPECT_EQ(girl->ptSad, 0.0f);
    expectFace(happy, girl->ptHappy);
}

TEST_F(GirlTest, RelaxingScalesTheFaceDownByTheFadingLastStrength) {
    harness.frame();
    player->point = 90;
    harness.frames(250); // angry at 50
    ASSERT_NEAR(girl->ptLast, 50.0f, 1e-2f);
    const Weights before = face();
    player->point = 70;
    harness.frame();
    EXPECT_EQ(girl->ptAngry, 0.0f);
    // Relaxing takes 0.1 off in a frame, half the pace at which a face builds up.
    EXPECT_NEAR(girl->ptLast, 49.9f, 1e-2f);
    // The weights shown at that moment are scaled, not the full targets. Shape 14 stood at 50 and
    // goes to 50 * 49.9 / 100 = 24.95 in the first relaxing frame.
    expectFace(before, girl->ptLast);
    // At 0.1 a frame the remaining 49.9 needs 499 frames, so 600 surely reach 0.
    harness.frames(600);
    EXPECT_EQ(girl->ptLast, 0.0f);
    expectFace(angry, 0.0f);
}

TEST_F(GirlTest, SheLeansInWhileTheFightIsClose) {
    // Both 20 and 80 still belong to the close range with pitch -5; one point outside it the pitch
    // is -2.
    const std::pair<int, float> cases[] = {{19, -2}, {20, -5}, {50, -5}, {80, -5}, {81, -2}};
    harness.frame();
    for (const auto& [point, pitch] : cases) {
        player->point = point;
        // The lean is given 400 frames to settle before it is measured to within 0.05 degrees.
        harness.frames(400);
        EXPECT_LT(leanAngle(pitch), 0.05f) << "score " << point;
    }
}

// A face builds up 0.2 a step, 60 steps a second, at any frame rate.
TEST_F(GirlTest, AFaceBuildsUpAtTheSamePaceAtEveryFrameRate) {
    for (const double frame : {1.0 / 30, 1.0 / 45, 1.0 / 60, 1.0 / 144, 0.04}) {
        SCOPED_TRACE(frame);
        const auto runFor = [&](double seconds) {
            // The small margin keeps rounding in the summed frame times from adding one more
            // frame.
            const double end = harness.time().realtimeSinceStartup() + seconds - 1e-9;
            while (harness.time().realtimeSinceStartup() < end) {
                harness.frame(frame);
            }
        };
        // Two seconds of anger build up about 24. Five seconds of relaxing are 300 steps of 0.1
        // and take off up to 30, so each frame rate starts from 0.
        player->point = 50;
        runFor(5); // relaxed from whatever came before
        ASSERT_EQ(girl->ptLast, 0.0f);
        player->point = 90;
        runFor(2);
        // Allows one step plus the steps of one frame: at 0.04 s a frame that is 0.2 + 0.48 = 0.68
        // around 24.
        EXPECT_NEAR(girl->ptAngry, 2 * 60 * 0.2f, 0.2f + frame * 60 * 0.2f);
    }
}

TEST_F(GirlTest, TheChestRunsEveryOtherFrameOnlyDuringPlay) {
    Animator& chest = *girl->boobsAnim;
    harness.frame();
    // Which frame of the pair runs the chest is left open; only the alternation is checked.
    const bool first = chest.enabled();
    harness.frame();
    EXPECT_NE(chest.enabled(), first);
    harness.frame();
    EXPECT_EQ(chest.enabled(), first);

    UiManager::Instance->StateOfGame(GameState::Closed);
    harness.frames(3);
    EXPECT_FALSE(chest.enabled());
}

// The girl of a real fight level, after the fight has been decided.
class GirlInGameTest : public ::testing::Test {
protected:
    void playFight() {
        game.frames(2);
        game.click("Fight");
        game.run(0.1);
        ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 4.0));
        // Looked up only once play has begun, because the girl belongs to the scene of the fight.
        girl = game.scene().findFirst<Girl>();
        ASSERT_NE(girl, nullptr);
    }
    // True later than IsResult: the fighter settles the score first, and the state changes when
    // the result has played out.
    bool decided() const {
        const GameState s = UiManager::Instance->StateOfGame();
        return s == GameState::Win || s == GameState::Loss;
    }

    test::GameHarness game;
    Girl* girl = nullptr;
};

TEST_F(GirlInGameTest, HerFaceHasEveryShapeAndSheRelaxesAfterALoss) {
    playFight();
    EXPECT_EQ(girl->girlFaceBlendshape->blendShapeCount(), Girl::faceShapeCount);
    PlayerScript& fighter = *girl->playerMain;
    ASSERT_TRUE(game.runUntil([&] { return fighter.IsResult; }, 15.0));
    // A player still tapping while the loss plays out does not make her angry.
    ASSERT_TRUE(game.runUntil(
        [&] {
            // The condition itself taps and runs frames, so each check moves the fight on.
            game.click("TapButton");
            game.frames(5);
            return decided();
        },
        3.0));
    ASSERT_EQ(UiManager::Instance->StateOfGame(), GameState::Loss);
    game.frames(1);
    // Has to be above 0 still, or the comparison after ten more frames could not hold.
    const float last = girl->ptLast;
    game.frames(10);
    EXPECT_EQ(girl->point, 50);
    EXPECT_EQ(girl->ptAngry + girl->ptSad + girl->ptHappy, 0.0f);
    EXPECT_LT(girl->ptLast, last);
}

TEST_F(GirlInGameTest, SheStaysAngryAfterAWin) {
    playFight();
    // Bursts of taps with pauses that let the stamina come back, until the fight is won.
    PlayerScript& fighter = *girl->playerMain;
    ASSERT_TRUE(game.runUntil(
        [&] {
            // The burst stops at the decision, so no further tap is sent once the score is
            // settled.
            for (int i = 0; i < 8 && !fighter.IsResult; ++i) {
                game.click("TapButton");
            }
            game.run(0.6);
            return fighter.IsResult;
        },
        20.0));
    ASSERT_TRUE(game.runUntil([this] { return decided(); }, 3.0));
    ASSERT_EQ(UiManager::Instance->StateOfGame(), GameState::Win);
    game.frames(1);
    // A win leaves 99, which lies in the angry range, so the strength goes on growing. It must not
    // have reached its limit of 100 yet for the later comparison to hold.
    const float angry = girl->ptAngry;
    game.frames(30);
    EXPECT_EQ(girl->point, 99);
    EXPECT_GT(girl->ptAngry, angry);
    EXPECT_EQ(girl->ptSad + girl->ptHappy, 0.0f);
}

} // namespace
} // namespace brawn
