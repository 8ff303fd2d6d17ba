#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/time/step_clock.h"

namespace brawn {
namespace {

// Steps taken over `seconds` of frames of the given lengths in turn.
int stepsOver(StepClock& clock, double seconds, const std::vector<double>& frames) {
    int steps = 0;
    double now = 0;
    for (std::size_t i = 0; now < seconds - 1e-9; i = (i + 1) % frames.size()) {
        now += frames[i];
        while (clock.tick(now)) {
            ++steps;
        }
    }
    return steps;
}

struct RateCase {
    const char* name;
    double interval;
    std::vector<double> frames;
};

class StepClockRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(StepClockRateTest, HoldsItsRateWhateverTheFrames) {
    const RateCase c = GetParam();
    StepClock clock(0, c.interval);
    const double seconds = 6;
    const int expected = static_cast<int>(std::floor(seconds / c.interval + 1e-9));
    const double longest = *std::max_element(c.frames.begin(), c.frames.end());
    EXPECT_NEAR(stepsOver(clock, seconds, c.frames), expected, longest / c.interval + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, StepClockRateTest,
    ::testing::Values(RateCase{"SixtyStepsAt30Fps", 1.0 / 60, {1.0 / 30}},
                      RateCase{"SixtyStepsAt45Fps", 1.0 / 60, {1.0 / 45}},
                      RateCase{"SixtyStepsAt144Fps", 1.0 / 60, {1.0 / 144}},
                      RateCase{"SixtyStepsUneven", 1.0 / 60, {0.008, 0.030, 0.016, 0.050}},
                      RateCase{"FiveStepsAt60Fps", 0.2, {1.0 / 60}},
                      RateCase{"SixtyTwoStepsAt30Fps", 1.0 / 62, {1.0 / 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepClockTest, CarriesWhatIsLeftOfAnIntervalToTheNextFrame) {
    // Steps every 0.04 s seen by 0.1 s frames: the remainders add up to a third step in
    // every other frame.
    StepClock clock(0, 0.04);
    std::vector<int> perFrame;
    for (int frame = 1; frame <= 4; ++frame) {
        int steps = 0;
        while (clock.tick(0.1 * frame)) {
            ++steps;
        }
        perFrame.push_back(steps);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3}));
    EXPECT_NEAR(clock.untilNext(0.4), 0.04, 1e-9);
    EXPECT_NEAR(clock.untilNext(0.43), 0.01, 1e-9);
}

TEST(StepClockTest, ANewIntervalAppliesFromTheNextDueStep) {
    StepClock clock(1.0, 0.5);
    EXPECT_FALSE(clock.tick(1.4));
    EXPECT_TRUE(clock.tick(1.5));
    clock.setInterval(0.1);
    EXPECT_TRUE(clock.tick(1.6));
    EXPECT_FALSE(clock.tick(1.65));
    EXPECT_NEAR(clock.untilNext(1.65), 0.05, 1e-9);
}

TEST(StepClockTest, AStallOwesNoMoreThanTheCatchUp) {
    StepClock clock(0, 0.01);
    int steps = 0;
    while (clock.tick(10.0)) {
        ++steps;
    }
    EXPECT_NEAR(steps, StepClock::maxCatchUp / 0.01, 1.5);
    EXPECT_FALSE(clock.tick(10.0));
    EXPECT_TRUE(clock.tick(10.01)) << "the rate goes on from the stall";

    // An interval longer than the catch-up still steps after a long wait.
    StepClock slow(0, 2.0);
    EXPECT_TRUE(slow.tick(2.0));
    EXPECT_FALSE(slow.tick(2.0));
}

TEST(StepClockTest, NoIntervalStepsOncePerReadingAndAnEndlessOneNever) {
    StepClock every(0, 0);
    EXPECT_TRUE(every.tick(0.5));
    EXPECT_FALSE(every.tick(0.5));
    EXPECT_TRUE(every.tick(0.6));
    EXPECT_EQ(every.untilNext(0.6), 0);

    StepClock never(0, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(never.tick(1e6));
    EXPECT_TRUE(std::isinf(never.untilNext(1e6)));
}

} // namespace
} // namespace brawn
