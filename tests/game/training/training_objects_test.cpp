#include "platform/core/log.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/image.h"

#include "training_fixture.h"

namespace brawn {
namespace {

using test::TrainingFixture;
using Names = std::vector<std::string>;

class TrainingObjectsTest : public TrainingFixture {
protected:
    double realNow() { return game.engine().time().realtimeSinceStartup(); }
    SceneObject& area() { return training().object(); }
    // The target bursts hanging under the training area that are still showing.
    int areaBursts() {
        int n = 0;
        for (std::size_t i = 0; i < area().childCount(); ++i) {
            SceneObject& c = area().child(i);
            n += c.name() == "TargetBlast" && c.activeInHierarchy() ? 1 : 0;
        }
        return n;
    }
    std::vector<int> rewards() {
        std::vector<int> out;
        for (const Ref<SceneObject>& t : training().trainingObjs) {
            out.push_back(PunchTarget::of(*t)->moneyReward);
        }
        return out;
    }
    // As after two Stamina upgrades, so the shown target can break; notes the real time of
    // the frame in which it broke.
    void breakShown() {
        training().breakReached = 2;
        // Held from the start, because shown() goes by trainObjectNo and would name another target
        // once the next one comes in.
        SceneObject& t = shown().object();
        auto note = [&] {
            // The test for a negative brokeAt keeps the first frame in which the target is hidden;
            // later frames of the same hit leave the time alone.
            if (!t.activeSelf() && brokeAt < 0) {
                brokeAt = realNow();
            }
        };
        // The limit of 60 hits turns a target that will not break into a failed assertion instead
        // of an endless loop.
        for (int n = 0; n < 60 && t.activeSelf(); ++n) {
            hit(1, PunchTarget::punchTag, note);
        }
        // A failed ASSERT here leaves just this helper, so the calling test still runs its
        // remaining lines.
        ASSERT_FALSE(t.activeSelf());
    }

    double brokeAt = -1;
};

TEST_F(TrainingObjectsTest, EveryTrainingStartHandsOutTheStoredRewardAndStoresItPlusTen) {
    open();
    EXPECT_EQ(shownTargets(), Names{"PunchingBag"});
    EXPECT_EQ(rewards(), (std::vector<int>{20, 20, 20, 20}));
    EXPECT_EQ(stored(keys::PunchMoneyReward), 30);
    EXPECT_FALSE(training().unlockObjectUi->activeSelf());
    for (const Ref<SceneObject>& t : training().trainingObjs) {
        EXPECT_TRUE(PunchTarget::of(*t)->moneyCanvas);
    }
    // The first start handed out 20 and stored 30, so the second hands out 30 and stores 40, and
    // the third 40 and 50.
    for (int reward : {30, 40}) {
        relaunch();
        EXPECT_EQ(rewards().front(), reward);
        EXPECT_EQ(stored(keys::PunchMoneyReward), reward + 10);
        EXPECT_EQ(shownTargets(), Names{"PunchingBag"});
    }
    hit();
    // No hit came before this one, so the sum is the starting 100 plus the third start's reward of
    // 40.
    EXPECT_EQ(UiManager::TotalCoins(), 100 + 40);
}

TEST_F(TrainingObjectsTest, ABrokenTargetBurstsAndTheNextComesInWithAHigherReward) {
    open();
    const auto& logos = training().unlockObjcsLogos;
    breakShown();
    // At once: the burst shows under the area, every target is hidden, the reward is up.
    EXPECT_EQ(training().breakReached, 0);
    EXPECT_EQ(shownTargets(), Names{});
    EXPECT_EQ(areaBursts(), 1);
    EXPECT_EQ(rewards(), (std::vector<int>{30, 30, 30, 30}));
    EXPECT_EQ(stored(keys::PunchMoneyReward), 40);
    // stored() gives -1 for a key that is not there: the new index is written later, with the
    // unlock screen, and not at the break.
    EXPECT_EQ(stored(keys::TrainingObjs), -1);

    ASSERT_TRUE(game.runUntil([&] { return stored(keys::TrainingObjs) == 1; }, 2));
    // The tolerance is two and a half sixtieths of a second, about 0.042 s, as the change can be
    // seen only at a frame's end.
    EXPECT_NEAR(realNow() - brokeAt, 0.8, 2.5 / 60);
    EXPECT_TRUE(training().unlockObjectUi->activeSelf());
    EXPECT_EQ(training().unlockObjImg->sprite(), logos[1]);
    EXPECT_EQ(shownTargets(), Names{});

    ASSERT_TRUE(game.runUntil([&] { return !shownTargets().empty(); }, 2));
    EXPECT_NEAR(realNow() - brokeAt, 1.8, 2.5 / 60);
    EXPECT_EQ(shownTargets(), Names{"HeavyBag"});
    EXPECT_EQ(training().trainObjectNo, 1);
    EXPECT_GE(areaBursts(), 1);
    // The unlocked screen stays until its own button closes it.
    EXPECT_TRUE(training().unlockObjectUi->activeSelf());
    game.click("UnlockedOk");
    EXPECT_FALSE(training().unlockObjectUi->activeSelf());

    const int coins = UiManager::TotalCoins();
    hit();
    // The new target pays the 30 set by the break, not the 20 the training began with.
    EXPECT_EQ(UiManager::TotalCoins(), coins + 30);
    EXPECT_EQ(shown().punches, 5);
}

TEST_F(TrainingObjectsTest, BreakingTheLastTargetBringsTheFirstBack) {
    game.prefs().setInt(keys::TrainingObjs, 3);
    open();
    EXPECT_EQ(shownTargets(), Names{"BrickWall"});
    breakShown();
    game.run(2);
    EXPECT_EQ(stored(keys::TrainingObjs), 0);
    EXPECT_EQ(shownTargets(), Names{"PunchingBag"});
    EXPECT_EQ(training().unlockObjImg->sprite(), training().unlockObjcsLogos[0]);
}

TEST_F(TrainingObjectsTest, AStoredTargetOutsideTheRowIsReportedAndStartsTheRowAgain) {
    // The row has indexes 0 to 3, so these two lie just past either end.
    for (int index : {4, -1}) {
        game.prefs().setInt(keys::TrainingObjs, index);
        int warnings = 0;
        // The sink writes to a local of this loop pass, so the previous sink must be back in place
        // before the pass ends.
        const Log::Sink previous = Log::setSink([&](Log::Level level, std::string_view) {
            warnings += level == Log::Level::Warning ? 1 : 0;
        });
        relaunch();
        Log::setSink(previous);
        EXPECT_EQ(warnings, 1) << index;
        EXPECT_EQ(shownTargets(), Names{"PunchingBag"}) << index;
        hit();
        EXPECT_EQ(shown().punches, 5) << index;
    }
}

TEST_F(TrainingObjectsTest, AMissingPictureIsReportedAndTheNextTargetStillComes) {
    open();
    // Leaves the picture of target 0 alone, so the unlock of target 1 finds none at its index.
    training().unlockObjcsLogos.resize(1);
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::setSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    breakShown();
    game.run(2);
    Log::setSink(previous);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(shownTargets(), Names{"HeavyBag"});
}

TEST_F(TrainingObjectsTest, TheShownTargetHidesAndComesBackForTheMuscleGrowth) {
    game.prefs().setInt(keys::TrainingObjs, 2);
    open();
    training().DisableObject();
    EXPECT_EQ(shownTargets(), Names{});
    // shown() goes by index and not by visibility, so the fist does travel to the hidden target;
    // the coins stay at 100 because a hidden target pays nothing.
    hit();
    EXPECT_EQ(UiManager::TotalCoins(), 100);
    training().EnableObject();
    EXPECT_EQ(shownTargets(), Names{"PadTower"});
}

} // namespace
} // namespace brawn
