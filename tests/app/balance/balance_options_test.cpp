/*
 * Feeds argument lists to parseBalanceOptions and checks which of its two results comes back: the
 * options, or an error whose message names the fault. The tests go through parse, which hands on
 * the variant, and assert which alternative it holds before reading it, since std::get throws on
 * the other one. The lists hold options and their values, with no program name in front.
 */
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/balance/balance_options.h"

namespace brawn::app {
namespace {

// The count comes from the list itself, so no null pointer marks its end; for an empty list the
// count is 0 and the data pointer may be null.
std::variant<BalanceOptions, BalanceOptionsError> parse(const std::vector<const char*>& args) {
    return parseBalanceOptions(static_cast<int>(args.size()), args.data());
}

TEST(BalanceOptionsTest, ReadsEveryOption) {
    // Where the next test pins a default (30,60 frames, levels 1 to 30), the value here differs
    // from it, so an option that was read but not stored would show.
    const auto parsed = parse({"--fps",
                               "30,45,60",
                               "--levels",
                               "3-12",
                               "--seeds",
                               "7",
                               "--jobs",
                               "2",
                               "--out",
                               "here",
                               "--max-upgrades",
                               "20",
                               "--training-minutes",
                               "1.5",
                               "--campaign-seeds",
                               "2",
                               "--effect-upgrades",
                               "0",
                               "--fight-seconds",
                               "30",
                               "--jitter",
                               "0.1"});
    ASSERT_TRUE(std::holds_alternative<BalanceOptions>(parsed));
    const BalanceOptions& o = std::get<BalanceOptions>(parsed);
    EXPECT_EQ(o.study.fps, (std::vector<int>{30, 45, 60}));
    EXPECT_EQ(o.study.firstLevel, 3);
    EXPECT_EQ(o.study.lastLevel, 12);
    EXPECT_EQ(o.study.seeds, 7);
    EXPECT_EQ(o.jobs, 2);
    EXPECT_EQ(o.out, "here");
    EXPECT_EQ(o.study.maxUpgrades, 20);
    EXPECT_DOUBLE_EQ(o.study.trainingMinutes, 1.5);
    EXPECT_EQ(o.study.campaignSeeds, 2);
    // Zero is accepted here, while --seeds refuses it below.
    EXPECT_EQ(o.study.effectUpgrades, 0);
    EXPECT_DOUBLE_EQ(o.study.trial.fightSeconds, 30);
    EXPECT_DOUBLE_EQ(o.study.trial.jitter, 0.1);
}

TEST(BalanceOptionsTest, DefaultsCoverThirtyLevelsAtThirtyAndSixtyFramesOnEveryCore) {
    const auto parsed = parse({});
    ASSERT_TRUE(std::holds_alternative<BalanceOptions>(parsed));
    const BalanceOptions& o = std::get<BalanceOptions>(parsed);
    EXPECT_EQ(o.study.fps, (std::vector<int>{30, 60}));
    EXPECT_EQ(o.study.firstLevel, 1);
    EXPECT_EQ(o.study.lastLevel, 30);
    // The test's name ties this default to the machine's cores, so a lower bound is what holds
    // everywhere.
    EXPECT_GE(o.jobs, 1);
    EXPECT_FALSE(o.trial);
}

TEST(BalanceOptionsTest, NamesTheFirstFault) {
    // Each case pairs arguments with text the message must contain. One bad entry spoils a whole
    // list (30,x), 9-3 runs backwards and 0-3 starts below level 1.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "30,x"}, "--fps"},
        {{"--levels", "9-3"}, "--levels"},
        {{"--levels", "0-3"}, "--levels"},
        {{"--seeds", "0"}, "--seeds"},
        {{"--jitter", "0.9"}, "--jitter"},
        {{"--training-minutes", "-1"}, "--training-minutes"},
        {{"--seeds"}, "--seeds needs a value"},
        {{"--bogus"}, "unknown option --bogus"},
    };
    for (const auto& [args, message] : cases) {
        const auto parsed = parse(args);
        ASSERT_TRUE(std::holds_alternative<BalanceOptionsError>(parsed)) << message;
        EXPECT_NE(std::get<BalanceOptionsError>(parsed).message.find(message), std::string::npos)
            << std::get<BalanceOptionsError>(parsed).message;
    }
}

} // namespace
} // namespace brawn::app
