/*
 * Plays short scripts on a harness engine and checks by the engine's own clock when things happen.
 * Each test parses its text, gives the commands and frame lengths to a ScriptPlayer, and looks at
 * the outcome once play() returns. What happens on the way is gathered by the frame hook or a log
 * watch. Actions fall on frame boundaries, so the upper bounds allow for the length of a frame.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/script.h"
#include "app/runner/script_player.h"
#include "platform/core/log.h"
#include "platform/input/input.h"

#include "support/engine_harness.h"

namespace brawn::app {
namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct FramePattern {
    const char* name;
    std::vector<double> times;
};

class ScriptPlayerFrameTimesTest : public ::testing::TestWithParam<FramePattern> {};

// Waits and the spacing of taps are real time, whatever the frames: each press starts on the
// first frame at or after its moment.
TEST_P(ScriptPlayerFrameTimesTest, WaitsAndTapSpacingFollowRealTime) {
    test::EngineHarness harness;
    Engine& engine = harness.engine();
    std::vector<double> presses;
    auto script = parseScript("wait 0.5\ntap 4 every 0.25\nwait 0.3\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(script));
    ScriptPlayer player(engine, std::get<std::vector<ScriptCommand>>(script),
                        FrameTimes(GetParam().times), [&](double frameTime) {
                            if (engine.input().mouseButtonDown(0)) {
                                // The clock has already moved on by this frame when the hook runs,
                                // so the frame's length is taken off to get the moment the press
                                // began.
                                presses.push_back(engine.time().realtimeSinceStartup() - frameTime);
                            }
                            return true;
                        });
    player.play();

    double longest = 0;
    for (const double t : GetParam().times) {
        longest = std::max(longest, t);
    }
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_GE(presses[0], 0.5 - 1e-9);
    EXPECT_LT(presses[0], 0.5 + longest);
    // Spaced from the first tap, so late frames never add up.
    for (std::size_t i = 1; i < presses.size(); ++i) {
        // At 30 fps 0.25 s is 7.5 frames, so the second press comes 8 frames after the first, but
        // the third is due at 15, not 16.
        const double due = presses[0] + 0.25 * static_cast<double>(i);
        EXPECT_GE(presses[i], due - 1e-9) << "tap " << i;
        EXPECT_LT(presses[i], due + longest) << "tap " << i;
    }
    const double end = engine.time().realtimeSinceStartup();
    // 0.5 + 4 * 0.25 + 0.3 = 1.8: the last tap takes its full spacing too. The upper bound lets
    // each of the three commands overrun by a frame.
    EXPECT_GE(end, 1.8 - 1e-9);
    EXPECT_LE(end, 1.8 + 3 * longest);
}

// A click waits a while for its button to come and be usable, as a person would, then warns
// and the script goes on.
TEST_P(ScriptPlayerFrameTimesTest, AClickOnAButtonThatNeverComesWarnsAfterFiveSeconds) {
    test::EngineHarness harness;
    Engine& engine = harness.engine();
    std::vector<std::pair<double, std::string>> warnings;
    // Declared after the warnings and the harness, so it is destroyed before them; its callback
    // refers to both.
    const Log::Watch watch([&](Log::Level level, std::string_view line, Log::Origin) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(engine.time().realtimeSinceStartup(), line);
        }
    });
    auto script = parseScript("wait 0.5\nclick Nowhere\nwait 0.5\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(script));
    ScriptPlayer player(engine, std::get<std::vector<ScriptCommand>>(script),
                        FrameTimes(GetParam().times));
    player.play();

    double longest = 0;
    for (const double t : GetParam().times) {
        longest = std::max(longest, t);
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].second, "script line 2: no usable button named 'Nowhere' within 5 s");
    EXPECT_GE(warnings[0].first, 5.5 - 1e-9);
    // Due at 0.5 + 5 = 5.5 s; the wait and the click may each run a frame late.
    EXPECT_LT(warnings[0].first, 5.5 + 2 * longest);
    EXPECT_LT(engine.time().realtimeSinceStartup(), 6.0 + 3 * longest);
}

INSTANTIATE_TEST_SUITE_P(Rates, ScriptPlayerFrameTimesTest,
                         ::testing::Values(FramePattern{"fps30", {1.0 / 30}},
                                           FramePattern{"fps60", {1.0 / 60}},
                                           FramePattern{"fps144", {1.0 / 144}},
                                           FramePattern{"uneven", {0.008, 0.033, 0.016, 0.05}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptPlayerTest, AFrameHookThatSaysStopEndsEvenAnEndlessScript) {
    test::EngineHarness harness;
    Engine& engine = harness.engine();
    auto script = parseScript("tap 2147483647 every 0\nwait 1e9\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(script));
    ScriptPlayer player(engine, std::get<std::vector<ScriptCommand>>(script), 1.0 / 60,
                        [&](double) { return engine.time().realtimeSinceStartup() < 2.0; });
    player.play();
    EXPECT_TRUE(player.stopped());
    // 120 frames of 1/60 s make 2 s, though rounding may leave the sum just short and cost one
    // more frame.
    EXPECT_NEAR(engine.time().realtimeSinceStartup(), 2.0, 1.0 / 60 + 1e-9);
}

} // namespace
} // namespace brawn::app
