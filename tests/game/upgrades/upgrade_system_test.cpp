/*
 * Drives the training screen's power and stamina upgrades through the running game and checks what
 * each purchase changes. A test sets coins or other preferences, lets the first frames run, clicks
 * a button by its object name, then compares the statics, the stored preferences, the labels and
 * the scene objects. A power purchase may start the muscle-up sequence, which hides the training
 * screen, so tests wait it out before they go on. Preferences outlive a relaunch, so a test that
 * relaunches starts its next round from whatever the last one stored.
 */
#include "game/screens/tutorial.h"
#include "game/services/audio_manager.h"
#include "game/upgrades/enable_button.h"
#include "game/upgrades/upgrade_btn_properties.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_effect.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"

#include "upgrades_fixture.h"

namespace brawn {
namespace {

using test::UpgradesFixture;

// Adds readers for what the player sees: the size of the muscles and how faded a label or a whole
// button is.
class UpgradeSystemTest : public UpgradesFixture {
protected:
    // Reads the first body the upgrade system is currently growing, so this is the weight on
    // screen. During a muscle-up it lags behind the stored value, which is already at its target.
    float boyMuscles() { return upgrades().blendShapes.at(0)->blendShapeWeight(0); }
    float alphaOf(const std::string& name) { return label(name).color().a; }
    // The group alpha fades the button as a whole, apart from the text colour that alphaOf reads.
    // The object must exist and carry a CanvasGroup, as the result is dereferenced at once.
    float groupAlphaOf(const std::string& name) {
        return object(name).getComponent<CanvasGroup>()->alpha();
    }
};

// What one power purchase costs and the state it must leave behind. The next price is not listed
// because it is always this price plus 100.
struct PowerStep {
    int price;
    int maxPower;
    float multiToRefill;
    bool musclesGrow;
};

TEST_F(UpgradeSystemTest, EachPowerPurchaseCostsAHundredMoreAndEveryThirdGrowsTheMuscles) {
    setCoins(5000);
    open();
    const PowerStep steps[] = {
        {100, 120, 1.11f, true}, {200, 140, 1.12f, false}, {300, 160, 1.13f, false},
        {400, 180, 1.14f, true}, {500, 200, 1.15f, false}, {600, 220, 1.16f, false},
        {700, 240, 1.17f, true},
    };
    // Tracked by hand rather than read back, so a wrong charge in one step also shows in the later
    // ones. The seven steps cost 2800 in all and leave 2200.
    int left = 5000;
    for (const PowerStep& step : steps) {
        game.click("PowerUpgrade");
        left -= step.price;
        EXPECT_EQ(coins(), left) << step.price;
        EXPECT_EQ(UiManager::maxPower, step.maxPower);
        EXPECT_NEAR(UiManager::multiToRefill, step.multiToRefill, 1e-5f);
        EXPECT_EQ(stored(keys::MaxPower), step.maxPower);
        EXPECT_NEAR(game.prefs().getFloat(keys::MultiToRefill, 0), step.multiToRefill, 1e-5f);
        EXPECT_EQ(stored(keys::UpgradePowerCoin), step.price + 100);
        EXPECT_EQ(UpgradeSystem::upgradePowerCoin, step.price + 100);
        EXPECT_EQ(label("PowerValue").text(), std::to_string(step.maxPower));
        EXPECT_EQ(label("PowerPrice").text(), std::to_string(step.price + 100));
        EXPECT_EQ(fighter().maxPower, step.maxPower);
        EXPECT_EQ(shown("MuscleUpUi"), step.musclesGrow) << step.maxPower;
        // Without this wait the screen of a growing step would still be up when the next step
        // checks that none is shown. After a step without growth it has nothing to wait for.
        finishMuscleUp();
    }
    // Growth came with the first, fourth and seventh purchase, 10 points each time.
    EXPECT_EQ(stored(keys::blendShapeOf(0)), 30);
    // Stamina has its own price.
    EXPECT_EQ(label("StaminaPrice").text(), "100");
}

TEST_F(UpgradeSystemTest, EachStaminaPurchaseFillsTheFighterAndRaisesTheBreakStage) {
    setCoins(1000);
    open();
    // Taps use up stamina. With a full bar the later check that a purchase fills it would prove
    // nothing, hence the assertion below that it has dropped under 100.
    for (int i = 0; i < 3; ++i) {
        game.click("TapButton");
        game.frames(1);
    }
    ASSERT_LT(fighter().staminaAmount, 100.0f);
    const struct {
        int price;
        int maxStamina;
        float incStaminaAmount;
    } steps[] = {{100, 120, 1.1f}, {200, 140, 1.2f}, {300, 160, 1.3f}};
    // Counts the break stages along with the purchases: the pre-increment in the loop expects 1, 2
    // and 3.
    int stage = 0;
    for (const auto& step : steps) {
        // Read afresh before each click, so the check measures that purchase alone.
        const int before = coins();
        game.click("StaminaUpgrade");
        EXPECT_EQ(coins(), before - step.price);
        EXPECT_EQ(UiManager::maxStamina, step.maxStamina);
        EXPECT_NEAR(UiManager::incStaminaAmount, step.incStaminaAmount, 1e-5f);
        EXPECT_EQ(training().breakReached, ++stage);
        EXPECT_EQ(stored(keys::MaxStamina), step.maxStamina);
        EXPECT_NEAR(game.prefs().getFloat(keys::IncStaminaAmount, 0), step.incStaminaAmount, 1e-5f);
        EXPECT_EQ(stored(keys::UpgradeStaminaCoin), step.price + 100);
        EXPECT_EQ(label("StaminaValue").text(), std::to_string(step.maxStamina));
        EXPECT_EQ(label("StaminaPrice").text(), std::to_string(step.price + 100));
        EXPECT_EQ(fighter().staminaAmount, static_cast<float>(step.maxStamina));
        EXPECT_EQ(fighter().maxStamina, step.maxStamina);
        EXPECT_FALSE(shown("MuscleUpUi"));
        game.frames(1);
    }
    // Three stamina purchases must leave the power side at its starting limit and price.
    EXPECT_EQ(UiManager::maxPower, 100);
    EXPECT_EQ(label("PowerPrice").text(), "100");
}

TEST_F(UpgradeSystemTest, ExactlyThePriceBuysAndOneCoinLessLeavesTheButtonOff) {
    for (const std::string name : {"Power", "Stamina"}) {
        SCOPED_TRACE(name);
        const std::string buttonName = name + "Upgrade";
        // Stored before the relaunch, so the button is laid out with 99 coins from its first
        // frames on.
        setCoins(99);
        relaunch();
        EXPECT_FALSE(button(buttonName).interactable());
        EXPECT_FLOAT_EQ(alphaOf(name + "Value"), 0.7f);
        EXPECT_FLOAT_EQ(groupAlphaOf(buttonName), 0.5f);
        // A click on a button that is off must change neither coins, limits nor price.
        game.click(buttonName);
        EXPECT_EQ(coins(), 99);
        // The sum serves both rounds of the loop: 100 + 100 before, and 220 after, whichever of
        // the two limits went up by 20.
        EXPECT_EQ(UiManager::maxPower + UiManager::maxStamina, 200);
        EXPECT_EQ(label(name + "Price").text(), "100");

        // The buttons follow the coin total as it changes.
        setCoins(100);
        // setCoins writes the preference alone, so a frame has to pass before the button can pick
        // up the new total.
        game.frames(1);
        EXPECT_TRUE(button(buttonName).interactable());
        EXPECT_FLOAT_EQ(alphaOf(name + "Value"), 1.0f);
        EXPECT_FLOAT_EQ(groupAlphaOf(buttonName), 1.0f);
        game.click(buttonName);
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(UiManager::maxPower + UiManager::maxStamina, 220);
        EXPECT_EQ(label(name + "Price").text(), "200");
        finishMuscleUp();
        game.frames(1);
        // The price is now 200 and no coins are left, so the button goes off again.
        EXPECT_FALSE(button(buttonName).interactable());
        // Puts limits and prices back in the preferences, from which the next round's relaunch
        // reads them. Otherwise the stamina round would start from a sum of 220 instead of 200.
        game.prefs().setInt(keys::MaxPower, 100);
        game.prefs().setInt(keys::MaxStamina, 100);
        game.prefs().setInt(keys::UpgradePowerCoin, 100);
        game.prefs().setInt(keys::UpgradeStaminaCoin, 100);
    }
}

TEST_F(UpgradeSystemTest, OnlyTheUpgradeButtonsFollowTheirPrices) {
    setCoins(0);
    open();
    // Carries the same EnableButton component as the upgrade buttons but another object name. With
    // no coins at all it would go off if the component treated every button as priced.
    SceneObject& other = game.scene().createObject("Other", UiManager::Instance->trainingUi.get());
    Button& plain = other.addComponent<Button>();
    other.addComponent<EnableButton>();
    game.frames(2);
    EXPECT_TRUE(plain.interactable());
}

TEST_F(UpgradeSystemTest, TheCoinTotalCountsDownOverASecondForPowerAndAtOnceForStamina) {
    setCoins(1000);
    open();
    Text& total = label("CoinText");
    // A long text before the purchase shows when the count has really reached the new total.
    total.setText("--------");
    // Both first purchases cost 100, so the total goes from 1000 to 900 here and to 800 with the
    // power purchase below.
    game.click("StaminaUpgrade");
    game.frames(1);
    EXPECT_EQ(total.text(), "900");

    total.setText("--------");
    game.click("PowerUpgrade");
    // Samples either side of the one second mark, at 0.9 and 1.05 seconds, so an early jump and a
    // late finish both fail.
    game.run(0.9);
    EXPECT_NE(total.text(), "800");
    game.run(0.15);
    EXPECT_EQ(total.text(), "800");
}

// Follows one muscle-up from the click to the end. All times count from the click: growth ends
// after about 1.67 seconds, the burst starts at 2, the camera turns back at 6 and the screen
// closes at 7.5.
TEST_F(UpgradeSystemTest, TheMuscleUpTakesOverTheScreenAndTheCameraForSevenAndAHalfSeconds) {
    open();
    // No coins are set here; a new game starts with exactly the price of one upgrade.
    ASSERT_EQ(coins(), 100);
    Tutorial& tutorial = *Tutorial::instance;
    ASSERT_EQ(tutorial.curTuto, 0);
    Animator& pose = *camera().playerTrainAnim;
    const double start = realNow();
    game.click("PowerUpgrade");

    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(UpgradeSystem::upgradePowerCoin, 200);
    // The target size is stored at the click, before the body on screen has grown at all.
    EXPECT_EQ(stored(keys::blendShapeOf(0)), 10);
    EXPECT_TRUE(shown("MuscleUpUi"));
    EXPECT_FALSE(UiManager::Instance->trainingUi->activeSelf());
    EXPECT_FALSE(UiManager::Instance->TapInputBtn->activeSelf());
    EXPECT_FALSE(fighter().BarBg->activeSelf());
    EXPECT_FALSE(shownTarget().activeSelf());
    EXPECT_TRUE(camera().changeCam);
    EXPECT_EQ(camera().nextCam, camera().muscleUpCam);
    EXPECT_EQ(pose.getInteger("player"), 10);
    // The step moves on at once but is stored only at the end.
    EXPECT_FALSE(tutorial.tutoHand->activeSelf());
    EXPECT_EQ(tutorial.curTuto, 1);
    // stored() answers -1 for a key that was never written, so this shows that the step has not
    // been saved yet.
    EXPECT_EQ(stored(keys::Tutorial), -1);

    // The muscles grow a tenth of a point a frame.
    game.frames(50);
    // 50 frames at 0.1 make 5 points; the tolerance allows a frame and a half of difference.
    EXPECT_NEAR(boyMuscles(), 5.0f, 0.15f);
    // Ten points take 100 frames, about 1.67 seconds, so the limit of 2 seconds leaves a little
    // room.
    ASSERT_TRUE(game.runUntil([&] { return !upgrades().isMusclesUp; }, 2));
    EXPECT_FLOAT_EQ(boyMuscles(), 10.0f);

    ParticleEffect& burst = *upgrades().muscleUpPart;
    // The end of the growth does not set off the burst, which waits for the two second mark.
    EXPECT_FALSE(burst.isPlaying());
    ASSERT_TRUE(game.runUntil([&] { return burst.isPlaying(); }, 3));
    // The tolerance is one and a half frames at 60 a second, as an event can only be noticed at
    // the end of a frame.
    EXPECT_NEAR(realNow() - start, 2.0, 1.5 / 60);
    // By then the camera is in the muscle-up shot, turned as its anchor is, which frames the body.
    EXPECT_LT(glm::distance(camera().mainCamera->position(), camera().muscleUpCam->position()),
              0.1f);
    EXPECT_LT(math::angleBetween(camera().mainCamera->rotation(), camera().muscleUpCam->rotation()),
              0.5f);
    EXPECT_TRUE(AudioManager::Instance->musclesUp->isPlaying());

    // The camera is sent back while the muscle-up screen is still up, so the flight begins 1.5
    // seconds before the controls return.
    ASSERT_TRUE(game.runUntil([&] { return camera().nextCam == camera().trainingCam; }, 5));
    EXPECT_NEAR(realNow() - start, 6.0, 1.5 / 60);
    EXPECT_TRUE(shown("MuscleUpUi"));

    finishMuscleUp();
    EXPECT_NEAR(realNow() - start, 7.5, 1.5 / 60);
    EXPECT_TRUE(UiManager::Instance->trainingUi->activeSelf());
    EXPECT_TRUE(UiManager::Instance->TapInputBtn->activeSelf());
    EXPECT_TRUE(fighter().BarBg->activeSelf());
    EXPECT_TRUE(shownTarget().activeSelf());
    EXPECT_EQ(pose.getInteger("player"), 0);
    EXPECT_TRUE(tutorial.tutoHand->activeSelf());
    EXPECT_EQ(stored(keys::Tutorial), 1);
    // The camera has flown back to the training view.
    game.run(2);
    EXPECT_FALSE(camera().changeCam);
    EXPECT_NEAR(glm::distance(camera().mainCamera->position(), camera().trainingCam->position()), 0,
                0.1f);
}

// The parameter is a list of frame times in seconds. A list of one gives a steady rate; the list
// of six mixes short and long frames.
class MuscleUpFrameRateTest : public UpgradeSystemTest,
                              public ::testing::WithParamInterface<std::vector<double>> {};

// The growth runs 6 points a second and the camera flies back to the training view, turned as
// it was, whatever the frame rate.
TEST_P(MuscleUpFrameRateTest, TheMusclesGrowAtTheirPaceAndTheCameraReturnsToTheTrainingView) {
    game.setFrameTimes(GetParam());
    open();
    // A reference to the live transform, while position and rotation below are copies. The end of
    // the test compares the moved camera with where it stood before the click.
    const Transform& view = *camera().mainCamera;
    const Vec3 position = view.position();
    const Quat rotation = view.rotation();
    const double start = realNow();
    game.click("PowerUpgrade");
    ASSERT_TRUE(game.runUntil([&] { return !upgrades().isMusclesUp; }, 3));
    // Ten points at 6 a second take 1.67 seconds. The tolerance of 0.05 is a little more than the
    // longest frame in the lists, 0.040.
    EXPECT_NEAR(realNow() - start, 100.0 / 60, 0.05);
    EXPECT_FLOAT_EQ(boyMuscles(), 10.0f);
    // If the shot kept the training view's rotation, the last check of this test would pass
    // without any return flight.
    EXPECT_GT(math::angleBetween(view.rotation(), rotation), 5.0f) << "the shot turns away";

    finishMuscleUp();
    game.run(1);
    EXPECT_FALSE(camera().changeCam);
    EXPECT_LT(glm::distance(view.position(), position), 0.1f);
    EXPECT_LT(math::angleBetween(view.rotation(), rotation), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    FrameRates, MuscleUpFrameRateTest,
    ::testing::Values(std::vector<double>{1.0 / 30}, std::vector<double>{1.0 / 60},
                      std::vector<double>{1.0 / 144},
                      std::vector<double>{0.016, 0.033, 0.007, 0.025, 0.011, 0.040}));

// With step 4 stored, a purchase must neither move the tutorial on, bring back the hand, nor write
// another step.
TEST_F(UpgradeSystemTest, AFinishedTutorialIsLeftAlone) {
    game.prefs().setInt(keys::Tutorial, 4);
    open();
    game.click("PowerUpgrade");
    EXPECT_EQ(Tutorial::instance->curTuto, 4);
    finishMuscleUp();
    EXPECT_FALSE(Tutorial::instance->tutoHand->activeSelf());
    EXPECT_EQ(stored(keys::Tutorial), 4);
}

TEST_F(UpgradeSystemTest, TheMusclesNeverPassAHundred) {
    // 95 plus the usual 10 would be 105 and must stop at 100; a body already at 100 stays there.
    for (const auto& [before, after] : {std::pair{95, 100}, std::pair{100, 100}}) {
        SCOPED_TRACE(before);
        game.prefs().setInt(keys::blendShapeOf(0), before);
        // The purchase that takes the limit from 160 to 180 is one that grows the muscles. It is
        // set in each round, because the first purchase raises it.
        game.prefs().setInt(keys::MaxPower, 160);
        setCoins(1000);
        relaunch();
        EXPECT_FLOAT_EQ(boyMuscles(), static_cast<float>(before));
        game.click("PowerUpgrade");
        // The muscle-up still plays when nothing is left to grow.
        EXPECT_TRUE(shown("MuscleUpUi"));
        EXPECT_EQ(stored(keys::blendShapeOf(0)), after);
        finishMuscleUp();
        EXPECT_FLOAT_EQ(boyMuscles(), static_cast<float>(after));
    }
}

TEST_F(UpgradeSystemTest, AfterASwitchTheMusclesGrowFromThatCharactersOwnSize) {
    game.prefs().setInt(keys::unlockedPlayerOf(1), 1);
    // The two characters get different sizes, so growing from the wrong one would give 30 instead
    // of 40.
    game.prefs().setInt(keys::blendShapeOf(1), 30);
    game.prefs().setInt(keys::blendShapeOf(0), 20);
    setCoins(1000);
    open();
    game.click("Character1");
    game.click("PowerUpgrade");
    EXPECT_EQ(stored(keys::blendShapeOf(1)), 40);
    EXPECT_EQ(stored(keys::blendShapeOf(0)), 20);
    finishMuscleUp();
    // This character has a list of bodies, and each must reach the new weight, not just the first.
    for (const Ref<SkinnedMeshRenderer>& body : roster().blendShapesBlue) {
        EXPECT_FLOAT_EQ(body->blendShapeWeight(0), 40.0f) << body->object().name();
    }
    EXPECT_FLOAT_EQ(roster().blendShapesBoy.at(0)->blendShapeWeight(0), 20.0f);
}

TEST_F(UpgradeSystemTest, PricesAndValuesComeBackAfterARelaunch) {
    setCoins(1000);
    open();
    game.click("StaminaUpgrade");
    game.click("StaminaUpgrade");
    game.click("PowerUpgrade");
    // Relaunches while the muscle-up is still running, so the values must have been stored at the
    // purchase itself. Spent so far: 100 + 200 for stamina and 100 for power, which leaves 600.
    relaunch();
    EXPECT_EQ(UpgradeSystem::upgradePowerCoin, 200);
    EXPECT_EQ(UpgradeSystem::upgradeStaminaCoin, 300);
    EXPECT_EQ(label("PowerValue").text(), "120");
    EXPECT_EQ(label("PowerPrice").text(), "200");
    EXPECT_EQ(label("StaminaValue").text(), "140");
    EXPECT_EQ(label("StaminaPrice").text(), "300");
    EXPECT_EQ(fighter().maxStamina, 140);
    EXPECT_EQ(coins(), 600);
}

// Needs no training screen, so it builds the component by hand in a harness of its own. With two
// pictures the valid states are 0 and 1.
TEST(UpgradeBtnPropertiesTest, ShowsTheStatePictureAndRefusesAStateWithoutOne) {
    test::GameHarness game;
    SceneObject& o = game.scene().createObject("UpgradeLook");
    UpgradeBtnProperties& look = o.addComponent<UpgradeBtnProperties>();
    look.imgBtn = o.addComponent<RawImage>();
    look.stateSprites = {std::make_shared<Texture>("Locked", 1, 1),
                         std::make_shared<Texture>("Open", 1, 1)};
    look.SetStateCoinValue(1);
    EXPECT_EQ(look.imgBtn->texture(), look.stateSprites[1]);
    EXPECT_THROW(look.SetStateCoinValue(2), std::out_of_range);
    EXPECT_THROW(look.SetStateCoinValue(-1), std::out_of_range);
    // The refused states must leave the last valid picture in place.
    EXPECT_EQ(look.imgBtn->texture(), look.stateSprites[1]);
}

} // namespace
} // namespace brawn
