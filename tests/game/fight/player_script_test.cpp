/*
 * Checks the fighter's tap economy: what a tap costs in stamina, what it earns in score and power,
 * and when the refill, the drain, the trailing bar and over-power start and stop. The fight tests
 * enter a level through FightFixture, set an amount directly on the fighter, tap, then run frames
 * until a flag or value changes and compare the elapsed game time. Tests that count on 10 stamina
 * and 10 power a tap call useComponentDefaults after entering the fight. The training and material
 * tests build a small scene of their own instead. The level of the last over-power is static, so
 * it outlives a scene, and tests that depend on it set it or relaunch.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/areas/fighters.h"
#include "content/areas/roster_models.h"
#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/vibration_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/services/haptics.h"
#include "platform/ui/image.h"

#include "fight_fixture.h"
#include "support/engine_harness.h"

namespace brawn {
namespace {

using test::FightFixture;

// Frames of 1/550 s fit every default interval (0.1, 0.02 and 1/11 s) exactly.
constexpr double fine = 1.0 / 550;
using test::frame;

// Allows 0.01 on each channel, alpha included, so a colour that has all but finished its fade
// counts as having arrived.
bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
           std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

class PlayerScriptTest : public FightFixture {};

// The tank holds 100 and a tap costs 10, so the tenth tap scores with the last of it. That tap
// leaves 0, so it adds no power and does not restart the countdown.
TEST_F(PlayerScriptTest, TenQuickTapsSpendAFullTankAndAllScore) {
    enterFight();
    useComponentDefaults();
    PlayerScript& f = fighter();
    double ninthTap = 0;
    for (int i = 1; i <= 10; ++i) {
        const int before = f.point;
        tap();
        EXPECT_EQ(f.point - before, f.pointIncAmount) << "tap " << i;
        if (i <= 9) {
            EXPECT_FLOAT_EQ(f.staminaAmount, 100.0f - 10.0f * i);
            EXPECT_FLOAT_EQ(f.powerAmount, 10.0f * i);
        }
        // The ninth tap leaves 100 - 90 = 10 stamina. It is the last one to leave some, so the
        // refill is timed from here.
        if (i == 9) {
            ninthTap = gameNow();
        }
        // Two frames after the ninth tap and two after the tenth make the 4 frames expected of the
        // countdown below. Had the tenth tap restarted it, only 2 would show.
        game.frames(2);
    }
    EXPECT_FLOAT_EQ(f.staminaAmount, 0);
    EXPECT_FLOAT_EQ(f.powerAmount, 90);
    EXPECT_NEAR(f.time, 4 * frame, 1e-4) << "the countdown runs from the ninth tap";

    // Tapping at 0 stamina scores nothing and does not put the refill off.
    runFor(0.5);
    // This tap falls half a second into the one-second wait. If it restarted the wait, the refill
    // would come more than half a second late, far outside the 1.5 frames allowed.
    const int before = f.point;
    tap();
    EXPECT_EQ(f.point, before);
    ASSERT_TRUE(runUntil([&] { return f.refilling; }, 2.0));
    EXPECT_NEAR(gameNow() - ninthTap, 1.0, 1.5 * frame);
}

// One tap from a given stamina. A powerGain of 0 also means that the tap must not start the
// countdowns.
struct TapCase {
    float stamina;
    bool scores;
    float staminaAfter;
    float powerGain;
};

class PlayerScriptTapTest : public FightFixture, public ::testing::WithParamInterface<TapCase> {};

// A tap scores while it can pay for itself, and counts (power, countdowns) only if it leaves
// stamina above 0.
TEST_P(PlayerScriptTapTest, CostsStaminaAndCountsOnlyIfSomeIsLeft) {
    const TapCase c = GetParam();
    enterFight();
    useComponentDefaults();
    PlayerScript& f = fighter();
    // The amount is set directly, since reaching it by tapping would already have started the
    // countdowns that this test checks.
    f.staminaAmount = c.stamina;
    const int point = f.point;
    tap();
    EXPECT_EQ(f.point - point, c.scores ? f.pointIncAmount : 0);
    EXPECT_FLOAT_EQ(f.staminaAmount, c.staminaAfter);
    EXPECT_FLOAT_EQ(f.powerAmount, c.powerGain);
    // Scoring alone is not enough to start the count: from exactly 10 stamina the tap scores, yet
    // countStart must stay false.
    EXPECT_EQ(f.countStart, c.powerGain > 0);
}

// From 100 the tap leaves 90 and counts. From 10 it scores but leaves 0. From 5 it cannot pay,
// scores nothing and still loses the 5 that were left.
INSTANTIATE_TEST_SUITE_P(Stamina, PlayerScriptTapTest,
                         ::testing::Values(TapCase{100, true, 90, 10}, TapCase{10, true, 0, 0},
                                           TapCase{5, false, 0, 0}, TapCase{0, false, 0, 0}));

TEST_F(PlayerScriptTest, AFightTapVibratesForTwoMilliseconds) {
    enterFight();
    // Counts only vibrations of exactly 2 ms. The test compares the count before and after the
    // tap, so calls recorded while entering the fight do not matter.
    const auto vibrations = [&] {
        const auto& calls = game.haptics().calls();
        return std::count_if(calls.begin(), calls.end(), [](const auto& c) {
            return c.kind == "vibrate" && c.milliseconds == 2;
        });
    };
    const auto before = vibrations();
    tap();
    EXPECT_EQ(vibrations(), before + 1);
}

// The countdowns run in frame time; the bar sequences step in real time, whatever the time
// scale.
class PlayerScriptTimeScaleTest : public FightFixture,
                                  public ::testing::WithParamInterface<float> {};

// At a scale of 0.45 the half-second hold takes about 1.1 real seconds, but the fall that follows
// keeps its real pace of a point every 0.02 s.
TEST_P(PlayerScriptTimeScaleTest, TheTrailingBarHoldsThenFallsEveryTwentyMilliseconds) {
    enterFight();
    useComponentDefaults();
    clock().setTimeScale(GetParam());
    PlayerScript& f = fighter();
    tap();
    const double tapped = gameNow();
    ASSERT_TRUE(runUntil([&] { return f.followStaminaAmount < 100; }, 3.0, fine));
    EXPECT_NEAR(gameNow() - tapped, 0.5, 2 * fine);

    const float start = f.followStaminaAmount;
    // 0.1 s holds five steps of 0.02 s, hence 5 points; the tolerance of 1 covers a step landing
    // on either edge of the window.
    runFor(0.1, fine);
    EXPECT_NEAR(start - f.followStaminaAmount, 5, 1);
    // The minimum is recorded at every check because the final value alone would hide a bar that
    // dipped below 90 and was then put back.
    float lowest = f.followStaminaAmount;
    ASSERT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, f.followStaminaAmount);
            return !f.followStamina;
        },
        1.0, fine));
    EXPECT_FLOAT_EQ(f.followStaminaAmount, 90);
    EXPECT_FLOAT_EQ(lowest, 90) << "the trailing bar showed less than the stamina";
}

// Five taps leave 50 stamina, so the tank has room to refill throughout the measurement. The wait
// is measured with gameNow, which follows the time scale, and the refill over half a real second.
TEST_P(PlayerScriptTimeScaleTest, TheRefillStartsAfterASecondOfFrameTimeAndAddsTenASecond) {
    enterFight();
    useComponentDefaults();
    clock().setTimeScale(GetParam());
    PlayerScript& f = fighter();
    for (int i = 0; i < 5; ++i) {
        tap();
        game.harness().frame(fine);
    }
    // A frame has run since the last tap, and it moved the game clock by fine times the scale, so
    // that much is taken off again.
    const double lastTap = gameNow() - fine * GetParam();
    ASSERT_TRUE(runUntil([&] { return f.refilling; }, 4.0, fine));
    EXPECT_NEAR(gameNow() - lastTap, 1.0, 2 * fine);
    const float start = f.staminaAmount;
    runFor(0.5, fine);
    // A point every 0.1 s gives 5 in half a second. The trailing bar must rise together with the
    // stamina, not follow later.
    EXPECT_NEAR(f.staminaAmount - start, 5, 1);
    EXPECT_FLOAT_EQ(f.followStaminaAmount, f.staminaAmount);
}

// Only a scale other than 1 separates the two clocks: at 0.45 a second of frame time lasts about
// 2.2 real seconds.
INSTANTIATE_TEST_SUITE_P(Scales, PlayerScriptTimeScaleTest, ::testing::Values(1.0f, 0.45f));

// Three taps open a gap of 30 points. Between its hold and the refill the trailing bar has about
// half a second, enough for some 25 points, so it is still above the stamina when the first cycle
// pulls it down.
TEST_F(PlayerScriptTest, TheFirstRefillCycleBringsTheTrailingBarDownToTheStamina) {
    enterFight();
    useComponentDefaults();
    PlayerScript& f = fighter();
    for (int i = 0; i < 3; ++i) {
        tap();
        game.frames(1);
    }
    ASSERT_TRUE(runUntil([&] { return f.refilling; }, 2.0));
    // 100 - 3 x 10 = 70, plus the one point added by the cycle that sets refilling.
    EXPECT_FLOAT_EQ(f.staminaAmount, 71);
    EXPECT_FLOAT_EQ(f.followStaminaAmount, 71);
    EXPECT_FLOAT_EQ(f.staminaBar->fillAmount(), 0.71f);
    EXPECT_FLOAT_EQ(f.followStaminaBar->fillAmount(), 0.71f);
}

TEST_F(PlayerScriptTest, PowerDrainsAfterAPauseAndStopsAtZero) {
    enterFight();
    useComponentDefaults();
    PlayerScript& f = fighter();
    for (int i = 0; i < 3; ++i) {
        tap();
        game.harness().frame(fine);
    }
    // The time scale is 1 here, so the frame run after the last tap is exactly one fine step of
    // game time.
    const double lastTap = gameNow() - fine;
    ASSERT_TRUE(runUntil([&] { return f.powerAmount < 30; }, 3.0, fine));
    EXPECT_NEAR(gameNow() - lastTap, 1.1, 2 * fine);

    const float start = f.powerAmount;
    // One point every 1/11 s takes 11 points off in a second.
    runFor(1.0, fine);
    EXPECT_NEAR(start - f.powerAmount, 11, 1);
    // As with the trailing bar, the lowest value seen on the way shows whether the drain ever went
    // below 0 before it stopped.
    float lowest = f.powerAmount;
    ASSERT_TRUE(runUntil(
        [&] {
            lowest = std::min(lowest, f.powerAmount);
            return !f.draining;
        },
        3.0, fine));
    EXPECT_FLOAT_EQ(f.powerAmount, 0);
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_FLOAT_EQ(f.powerBar->fillAmount(), 0);
    EXPECT_EQ(f.powerBarBg->color().a, 0.0f);
}

// What the bar must look like at one amount: high selects the second bar colour, and
// backgroundShown an opaque background.
struct PowerColorCase {
    float power;
    bool high;
    bool backgroundShown;
};

class PlayerScriptPowerColorTest : public FightFixture,
                                   public ::testing::WithParamInterface<PowerColorCase> {};

TEST_P(PlayerScriptPowerColorTest, ThePowerBarTakesItsColourFromTheAmount) {
    const PowerColorCase c = GetParam();
    openFight();
    PlayerScript& f = fighter();
    // The amount is written and UpdateAmount called directly, so the colours are checked without a
    // tap or a drain changing the amount first.
    f.powerAmount = c.power;
    f.UpdateAmount();
    EXPECT_EQ(f.powerBar->color(), c.high ? f.powerBarColor2 : f.powerBarColor1);
    EXPECT_EQ(f.powerBarBg->color(), (Color{1, 1, 1, c.backgroundShown ? 1.0f : 0.0f}));
}

// 69.9 and 70 enclose the change of colour, which includes 70 itself. 0 is the one amount that
// hides the background, and 120 is a full bar during over-power.
INSTANTIATE_TEST_SUITE_P(Amounts, PlayerScriptPowerColorTest,
                         ::testing::Values(PowerColorCase{0, false, false},
                                           PowerColorCase{30, false, true},
                                           PowerColorCase{69.9f, false, true},
                                           PowerColorCase{70, true, true},
                                           PowerColorCase{120, true, true}));

TEST_F(PlayerScriptTest, ATiredFighterTurnsToTheTintAndBackOnItsOwnMaterials) {
    openFight();
    PlayerScript& f = fighter();
    // Gives the fighter time to collect its materials before they are compared with the meshes.
    runFor(0.3);
    ASSERT_EQ(f.boyMaterial.size(), f.boyforMat.size());
    // The boy's first body mesh gives its second material, the skin.
    EXPECT_EQ(f.boyMaterial[0], f.boyforMat[0]->materials()[1]);
    for (std::size_t i = 1; i < f.boyforMat.size(); ++i) {
        EXPECT_EQ(f.boyMaterial[i], f.boyforMat[i]->material());
    }
    // Every body mesh shared one skin; each now tints a copy of its own.
    EXPECT_EQ(
        std::set<std::shared_ptr<Material>>(f.boyMaterial.begin(), f.boyMaterial.end()).size(),
        f.boyMaterial.size());

    // 40 is still tired and 41 is not, so the two halves of the test pin the limit from both
    // sides. Each waits 1.5 s for the fade to finish.
    f.staminaAmount = 40;
    runFor(1.5);
    for (const auto& material : f.boyMaterial) {
        EXPECT_TRUE(near(material->color(), f.colorTiered));
    }
    f.staminaAmount = 41;
    runFor(1.5);
    for (const auto& material : f.boyMaterial) {
        EXPECT_TRUE(near(material->color(), Color::white()));
    }
}

TEST_F(PlayerScriptTest, SweatLoopsWhileStaminaIsLowAndStopsLoopingOnceRefilled) {
    enterFight();
    useComponentDefaults();
    PlayerScript& f = fighter();
    // The tap takes 35 down to 25, under the sweat limit of 30. The refill then climbs a point at
    // a time, and looping must end on the first step past the limit, at 31.
    f.staminaAmount = 35;
    tap();
    EXPECT_TRUE(f.sweatingPart->isPlaying());
    EXPECT_TRUE(f.sweatingPart->loop);
    // Waits for loop to clear, not for the effect to stop playing, because clearing loop is how
    // the sweat is ended.
    ASSERT_TRUE(runUntil([&] { return !f.sweatingPart->loop; }, 3.0));
    EXPECT_GT(f.staminaAmount, 30);
    EXPECT_LE(f.staminaAmount, 30 + f.incStaminaAmount);
}

// lastAt is the level of the last over-power, with 0 for none yet.
struct OverPowerCase {
    int lastAt;
    int level;
    bool starts;
};

class PlayerScriptOverPowerTest : public FightFixture,
                                  public ::testing::WithParamInterface<OverPowerCase> {};

TEST_P(PlayerScriptOverPowerTest, StartsOnlyThreeDisplayedLevelsAfterTheLast) {
    const OverPowerCase c = GetParam();
    // The value is static and keeps whatever an earlier fight left there, so each case sets its
    // own.
    PlayerScript::overPowerAt = c.lastAt;
    enterFight(c.level);
    useComponentDefaults();
    PlayerScript& f = fighter();
    // At 90 power a tap of 10 would reach the normal maximum of 100, which is what sets off
    // over-power. When the level does not allow it, the power stays at 90.
    f.powerAmount = 90;
    tap();
    EXPECT_EQ(f.isOverPower, c.starts);
    if (c.starts) {
        EXPECT_EQ(f.maxPower, 120);
        EXPECT_EQ(UiManager::maxPower, 120);
        EXPECT_FLOAT_EQ(f.powerAmount, 120);
        EXPECT_FLOAT_EQ(f.powerBar->fillAmount(), 1);
        EXPECT_EQ(PlayerScript::overPowerAt, c.level);
    } else {
        EXPECT_EQ(f.maxPower, 100);
        EXPECT_FLOAT_EQ(f.powerAmount, 90);
        EXPECT_EQ(PlayerScript::overPowerAt, c.lastAt);
    }
}

// Over-power needs a level at least 3 above the last: 0 to 2 and 3 to 5 fall one short, 0 to 3 and
// 3 to 6 just reach it, and 3 to 3 is a replay of the same level.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerScriptOverPowerTest,
                         ::testing::Values(OverPowerCase{0, 1, false}, OverPowerCase{0, 2, false},
                                           OverPowerCase{0, 3, true}, OverPowerCase{3, 3, false},
                                           OverPowerCase{3, 5, false}, OverPowerCase{3, 6, true}));

TEST_F(PlayerScriptTest, OverPowerGivesFiveSecondsOfFreeTapsThenEmptiesThePowerBar) {
    enterFight(3);
    useComponentDefaults();
    PlayerScript& f = fighter();
    // The two indicators start in their normal state, closed shown and open hidden, so the swap at
    // the start and the swap back at the end are both visible.
    SceneObject& closed = game.scene().createObject("ClosedIndicator");
    SceneObject& open = game.scene().createObject("OpenIndicator", nullptr, false);
    f.overpowerCloseAnim = closed;
    f.overpowerOpenAnim = open;
    f.powerAmount = 90;
    tap();
    const double started = gameNow();
    ASSERT_TRUE(f.isOverPower);
    game.frames(1);
    EXPECT_FALSE(closed.activeSelf());
    EXPECT_TRUE(open.activeSelf());

    // Taps during over-power score as usual but leave both stamina and power where they are.
    for (int i = 0; i < 5; ++i) {
        const int point = f.point;
        tap();
        EXPECT_EQ(f.point - point, f.pointIncAmount);
        EXPECT_FLOAT_EQ(f.staminaAmount, 100);
        EXPECT_FLOAT_EQ(f.powerAmount, 120);
        game.frames(3);
    }
    // Three seconds is well beyond the 1.1 s after which power would normally begin to drain, so a
    // drain that was not held back would show here.
    runFor(3.0);
    EXPECT_FLOAT_EQ(f.powerAmount, 120) << "the power bar drained during over-power";
    EXPECT_FALSE(f.draining);

    ASSERT_TRUE(runUntil([&] { return !f.isOverPower; }, 3.0));
    // The five seconds run from the tap that started over-power; the five taps made since must not
    // extend them.
    EXPECT_NEAR(gameNow() - started, 5.0, 1.5 * frame);
    EXPECT_FLOAT_EQ(f.powerAmount, 0);
    EXPECT_FLOAT_EQ(f.staminaAmount, 100);
    EXPECT_FLOAT_EQ(f.powerBar->fillAmount(), 0);
    EXPECT_TRUE(closed.activeSelf());
    EXPECT_FALSE(open.activeSelf());
}

TEST_F(PlayerScriptTest, TheLastOverPowerLevelOutlivesAReloadButNotALaunch) {
    enterFight(3);
    useComponentDefaults();
    fighter().powerAmount = 90;
    tap();
    ASSERT_TRUE(fighter().isOverPower);

    // A plain reload replays the level; the raised maximum was never stored.
    UiManager::Instance->RestartGame();
    // The restart gets two frames before IsPlaying is polled, as a check made at once could still
    // see the fight that is being left.
    game.frames(2);
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 5.0));
    game.frames(1);
    useComponentDefaults();
    EXPECT_EQ(UiManager::maxPower, 100);
    // The fighter is fetched again through fighter() after the reload, not kept in a reference
    // from before it. Level 3 is now 0 levels after the last over-power, so the same tap must not
    // start another.
    fighter().powerAmount = 90;
    tap();
    EXPECT_FALSE(fighter().isOverPower);
    EXPECT_FLOAT_EQ(fighter().powerAmount, 90);
    EXPECT_EQ(PlayerScript::overPowerAt, 3);

    game.relaunch();
    EXPECT_EQ(PlayerScript::overPowerAt, 0);
}

// The training fighter on its own: a controller in play and one fighter with its animator.
class TrainingFighterTest : public ::testing::Test {
protected:
    test::EngineHarness harness;
    Ref<PlayerScript> fighter;
    Ref<Animator> animator;

    void SetUp() override {
        // The fields are filled inside the load, before the single frame below runs, so the
        // fighter starts up with its animator and training flag in place.
        harness.load([this](Scene& scene) {
            SceneObject& game = scene.createObject("Game");
            // The controller starts in Play so that taps count at once, without going through the
            // menus.
            game.addComponent<UiManager>(GameState::Play);
            game.addComponent<AudioManager>();
            game.addComponent<VibrationController>();
            SceneObject& gym = scene.createObject("Gym");
            const content::RosterModel boy = content::buildRosterModels(
                scene, gym, {.poses = content::fighterController(false)})[0];
            boy.root.setActive(true);
            PlayerScript& f = gym.addComponent<PlayerScript>();
            f.isTranning = true;
            f.playerAnim = {boy.animator};
            f.sweatingPart = boy.sweat;
            animator = boy.animator;
            fighter = f;
        });
        harness.frames(1);
    }
    void tap() { UiManager::Instance->TapTap(); }
    int pose() { return animator->getInteger("player"); }
    // The cast is to a reference, so it throws if the engine is not using the recording haptics.
    const RecordingHaptics& haptics() {
        return dynamic_cast<const RecordingHaptics&>(harness.engine().haptics());
    }
};

TEST_F(TrainingFighterTest, ATapPunchesWithoutScoreVibrationOrOverPower) {
    // 95 + 10 = 105, past the maximum of 100. In a fight this could start over-power; here the
    // amount simply overshoots.
    fighter->powerAmount = 95;
    tap();
    EXPECT_EQ(pose(), 1);
    EXPECT_EQ(fighter->point, 50);
    EXPECT_TRUE(haptics().calls().empty());
    EXPECT_FALSE(fighter->isOverPower);
    EXPECT_FLOAT_EQ(fighter->powerAmount, 105) << "training power is not capped by a tap";
    harness.run(0.1 + frame);
    EXPECT_EQ(pose(), 0);

    // The first drain cycle cuts the power back to the maximum before taking 2.
    const double end = harness.engine().time().realtimeSinceStartup() + 3;
    // The deadline keeps the loop finite: if the drain never starts, the check after it fails
    // instead of the test hanging.
    while (!fighter->draining && harness.engine().time().realtimeSinceStartup() < end) {
        harness.frame();
    }
    // 105 is cut to 100 and then loses 2. Without the cut it would read 103.
    EXPECT_FLOAT_EQ(fighter->powerAmount, 98);
}

TEST_F(TrainingFighterTest, ATiredPunchStaysTiredUntilStaminaPassesSeventy) {
    fighter->staminaAmount = 40;
    tap();
    harness.run(0.1 + frame);
    EXPECT_EQ(pose(), 11);
    // 70 is still tired and 71 is not. The tap has started the countdown, and a single refill step
    // would carry 70 over that limit.
    fighter->staminaAmount = 70;
    fighter->countStart = false; // keep the refill out of it
    harness.frames(2);
    EXPECT_EQ(pose(), 11);
    fighter->staminaAmount = 71;
    harness.frames(1);
    EXPECT_EQ(pose(), 0);
}

// The boy's skin is the second material of his first body mesh; a mesh without one is bad
// content, reported, and its first material takes the tint instead.
TEST(PlayerScriptMaterialsTest, ABoyMeshWithOneMaterialIsReportedAndTintsThatOne) {
    test::EngineHarness harness;
    std::vector<std::string> warnings;
    // The sink is shared by the whole process, and this one refers to a local vector, so it has to
    // be replaced again before the test returns.
    const Log::Sink previous = Log::setSink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(message);
        }
    });
    Ref<PlayerScript> fighter;
    Ref<SkinnedMeshRenderer> body;
    harness.load([&](Scene& scene) {
        scene.createObject("Game").addComponent<UiManager>(GameState::Play);
        SceneObject& boy = scene.createObject("Boy");
        SkinnedMeshRenderer& renderer = boy.addComponent<SkinnedMeshRenderer>();
        // Only one material is set, so there is no second one to take as the skin.
        renderer.setSharedMaterial(std::make_shared<Material>("Skin"));
        PlayerScript& f = boy.addComponent<PlayerScript>();
        f.isTranning = true;
        f.isPlayerBoy = true;
        f.boyforMat = {renderer};
        fighter = f;
        body = renderer;
    });
    harness.run(0.3);
    // Restored before the first ASSERT, which would leave the test early and keep a sink pointing
    // at a vector that no longer exists.
    Log::setSink(previous);
    ASSERT_EQ(fighter->boyMaterial.size(), 1u);
    EXPECT_EQ(fighter->boyMaterial[0], body->material());
    EXPECT_EQ(warnings.size(), 1u);
}

} // namespace
} // namespace brawn
