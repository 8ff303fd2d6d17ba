/*
 * Plays single fights and a short campaign and checks how they end, and that trials, outcomes,
 * levels and campaigns can be written as a line of text and read back. A fight follows from its
 * trial and settings: the same pair gives the same result and time, and another seed shifts the
 * taps. The braces of a trial hold level, loadout, style, seed and frame rate, in that order.
 */
#include <gtest/gtest.h>

#include "app/balance/campaign.h"
#include "app/balance/fight_trial.h"

namespace brawn::app {
namespace {

constexpr TapStyle bursts8{TapStyle::Kind::Bursts, 8};
constexpr TapStyle bursts3{TapStyle::Kind::Bursts, 3};

TEST(FightTrialTest, PlaysTheFightAndTellsItsResultAndTime) {
    const FightOutcome easy = playFight({1, {}, bursts8, 1, 60}, {});
    EXPECT_EQ(easy.result, FightOutcome::Result::Won);
    EXPECT_GT(easy.seconds, 0);
    EXPECT_LT(easy.seconds, 2);

    const FightOutcome hard = playFight({20, {}, bursts3, 1, 60}, {});
    EXPECT_EQ(hard.result, FightOutcome::Result::Lost);

    // The limit is cut to 2 s so that neither side has won when it runs out. The time told is then
    // the limit, give or take 0.05 s, which is three frames at 60 a second.
    TrialSettings short_;
    short_.fightSeconds = 2;
    // Level 8 with slow bursts is a long tug of war.
    const FightOutcome open = playFight({8, {}, bursts3, 1, 60}, short_);
    EXPECT_EQ(open.result, FightOutcome::Result::Undecided);
    EXPECT_NEAR(open.seconds, 2, 0.05);
}

TEST(FightTrialTest, TheSameTrialPlaysTheSameAndOtherSeedsJitterTheTaps) {
    const FightTrial trial{5, {}, bursts3, 4, 30};
    const FightOutcome first = playFight(trial, {});
    const FightOutcome again = playFight(trial, {});
    EXPECT_EQ(again.result, first.result);
    EXPECT_DOUBLE_EQ(again.seconds, first.seconds);
    FightTrial other = trial;
    // Nothing else differs from the first trial, so a different time can come from the seed alone.
    other.seed = 5;
    EXPECT_NE(playFight(other, {}).seconds, first.seconds);
}

TEST(FightTrialTest, TrialsAndOutcomesComeBackFromTheirLines) {
    // Every number is different, so two fields swapped on the way through the line would show.
    const FightTrial trial{17, {3, 2}, {TapStyle::Kind::Continuous, 12}, 9, 45};
    const FightTrial back = fightTrialFromLine(toLine(trial));
    EXPECT_EQ(back.level, 17);
    EXPECT_EQ(back.loadout, trial.loadout);
    EXPECT_EQ(back.style, trial.style);
    EXPECT_EQ(back.seed, 9u);
    EXPECT_EQ(back.fps, 45);
    const FightOutcome outcome{FightOutcome::Result::Lost, 3.25};
    const FightOutcome read = fightOutcomeFromLine(toLine(outcome));
    EXPECT_EQ(read.result, outcome.result);
    EXPECT_DOUBLE_EQ(read.seconds, 3.25);
    // The x stands where a number of the loadout belongs; the rest of the line is well formed.
    EXPECT_THROW(fightTrialFromLine("17 3 x b8 9 45"), std::invalid_argument);
    EXPECT_THROW(fightOutcomeFromLine("drawn 1.0"), std::invalid_argument);
}

TEST(FightTrialTest, OverPowerIsThereAtEveryThirdLevelOfAPlayerWhoAlwaysStartedIt) {
    // The answer is the last multiple of three below the level: level 3 does not count for itself
    // and gives 0, levels 4 and 6 give 3, level 7 gives 6.
    EXPECT_EQ(overPowerAtBefore(1), 0);
    EXPECT_EQ(overPowerAtBefore(3), 0);
    EXPECT_EQ(overPowerAtBefore(4), 3);
    EXPECT_EQ(overPowerAtBefore(6), 3);
    EXPECT_EQ(overPowerAtBefore(7), 6);
}

// A short run: training pays, the coins go on the cheaper upgrade, and the levels are won in
// order.
TEST(CampaignTest, TrainsBuysAndFightsLevelAfterLevel) {
    Campaign run;
    run.style = bursts8;
    run.lastLevel = 2;
    run.trainingSeconds = 20;
    const std::vector<CampaignLevel> levels = playCampaign(run, {});
    ASSERT_EQ(levels.size(), 2u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].level, static_cast<int>(i) + 1);
        EXPECT_GT(levels[i].trainingCoins, 0);
        EXPECT_EQ(levels[i].wonAtTry, 1);
    }
    EXPECT_GT(levels[1].loadout.upgrades(), levels[0].loadout.upgrades());
    // A purchase raises the price of its own kind, so buying the cheaper one keeps Stamina at most
    // one ahead of Power.
    EXPECT_LE(levels[1].loadout.stamina - levels[1].loadout.power, 1) << "the cheaper first";

    const auto back = campaignLevelsFromLine(toLine(levels));
    ASSERT_EQ(back.size(), levels.size());
    EXPECT_EQ(back[1].loadout, levels[1].loadout);
    EXPECT_EQ(back[1].trainingCoins, levels[1].trainingCoins);
    const Campaign again = campaignFromLine(toLine(run));
    EXPECT_EQ(again.style, run.style);
    EXPECT_EQ(again.lastLevel, 2);
}

} // namespace
} // namespace brawn::app
