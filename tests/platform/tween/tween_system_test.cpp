/*
 * Drives TweenSystem with hand-fed time steps and records what the callbacks receive, so the order
 * and number of calls can be compared exactly. Starting a tween only registers it; update()
 * delivers the values, and a tween that runs out gets its end value before its completion call.
 * The fixture also redirects the global log into a vector, which the failure and capacity tests
 * count. The last test runs a whole engine instead, to check that tweens follow scaled game time.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/error_reporter.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/tween_system.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// A tween system on its own seeded Random, with the log captured.
class TweenSystemTest : public testing::Test {
protected:
    // The sink holds this and the log is shared by the whole process, so the previous sink is kept
    // for the destructor to put back.
    TweenSystemTest() {
        previousSink_ = Log::setSink([this](Log::Level level, std::string_view message) {
            logged_.push_back({level, std::string(message)});
        });
    }
    // The destructor body runs before the members are destroyed, so the capturing sink is gone by
    // the time logged_ is.
    ~TweenSystemTest() override { Log::setSink(previousSink_); }

    // Counts lines of exactly this level; more severe ones are not included.
    int logged(Log::Level level) const {
        int n = 0;
        for (const auto& line : logged_) {
            n += line.first == level ? 1 : 0;
        }
        return n;
    }

    Random random_{3};
    ErrorReporter errors_;
    // Must stay below random_ and errors_: members are built in declaration order, and this one is
    // constructed from both.
    TweenSystem tweens_{random_, errors_};
    std::vector<std::pair<Log::Level, std::string>> logged_;

private:
    Log::Sink previousSink_;
};

// Three seconds in steps of 0.5 take six updates. The loop makes eight, so the last two show that
// an ended tween delivers nothing more.
TEST_F(TweenSystemTest, CountdownDeliversValuesDownToZeroAndCompletesOnce) {
    std::vector<float> values;
    std::vector<std::string> shown;
    int completions = 0;
    int completedAfterUpdate = 0;
    const TweenId id =
        tweens_.startFloat({.from = 3.0f,
                            .to = 0.0f,
                            .duration = 3.0f,
                            .onUpdate =
                                [&](float v) {
                                    values.push_back(v);
                                    // The end value 0 is left out because it would add "0" to the
                                    // labels. The values before it are about 2.08, 1.33, 0.75,
                                    // 0.33 and 0.08, which round up to 3, 2, 1, 1, 1; repeats are
                                    // dropped, leaving three labels.
                                    if (v != 0.0f) {
                                        const auto n = std::ceil(v);
                                        const auto text = std::to_string(static_cast<int>(n));
                                        if (shown.empty() || shown.back() != text) {
                                            shown.push_back(text);
                                        }
                                    }
                                },
                            .onComplete =
                                [&] {
                                    ++completions;
                                    // Notes how many values came before completion; the 6 expected
                                    // below proves that the end value is delivered first.
                                    completedAfterUpdate = static_cast<int>(values.size());
                                }});
    for (int i = 0; i < 8; ++i) {
        tweens_.update(0.5f);
    }
    ASSERT_EQ(values.size(), 6u);
    EXPECT_FLOAT_EQ(values[2], 0.75f); // half way: out-quad has covered three quarters
    EXPECT_EQ(values.back(), 0.0f);
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_LT(values[i], values[i - 1]);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedAfterUpdate, 6);
    EXPECT_FALSE(tweens_.isActive(id));
}

// Two steps of 0.7 overshoot the duration of 1.0. The comparison is exact on purpose:
// interpolating from 0.1 to 0.3 in floats could land a rounding error away from 0.3.
TEST_F(TweenSystemTest, LastValueIsExactlyTheEndValue) {
    float last = -1.0f;
    tweens_.startFloat(
        {.from = 0.1f, .to = 0.3f, .duration = 1.0f, .onUpdate = [&](float v) { last = v; }});
    tweens_.update(0.7f);
    tweens_.update(0.7f);
    EXPECT_EQ(last, 0.3f);
}

TEST_F(TweenSystemTest, ZeroDurationDeliversEndValueThenCompletesOnFirstUpdate) {
    std::vector<std::string> calls;
    const TweenId id = tweens_.startFloat(
        {.from = 0.0f,
         .to = 0.0f,
         .duration = 0.0f,
         .onUpdate = [&](float v) { calls.push_back("update " + std::to_string(v)); },
         .onComplete = [&] { calls.push_back("complete"); }});
    EXPECT_TRUE(tweens_.isActive(id));
    // Even a step of zero seconds ends a tween with no duration, but not before update() is
    // called. The later step of 1.0 must add no calls.
    tweens_.update(0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update " + std::to_string(0.0f), "complete"}));
    EXPECT_FALSE(tweens_.isActive(id));
    tweens_.update(1.0f);
    EXPECT_EQ(calls.size(), 2u);
}

// Both tweens get one value at 0.5, which makes the 2 updates. The step of 1.0 after killAll()
// would have finished them, so any further call would show up in the counts.
TEST_F(TweenSystemTest, KillAllStopsEverythingWithoutCompletion) {
    int updates = 0;
    int completions = 0;
    const FloatTween counting{.from = 0.0f,
                              .to = 1.0f,
                              .duration = 1.0f,
                              .onUpdate = [&](float) { ++updates; },
                              .onComplete = [&] { ++completions; }};
    const TweenId a = tweens_.startFloat(counting);
    const TweenId b = tweens_.startFloat(counting);
    tweens_.update(0.5f);
    tweens_.killAll();
    tweens_.update(1.0f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tweens_.isActive(a));
    EXPECT_FALSE(tweens_.isActive(b));
    EXPECT_EQ(tweens_.activeCount(), 0);
}

// The first tween clears the system while update() is still working through it. The second is due
// in the same update, yet gets neither a value nor a completion. The counts also depend on tweens
// being handled in the order they were started.
TEST_F(TweenSystemTest, KillAllFromACallbackStopsTheRestOfThatUpdate) {
    int laterUpdates = 0;
    int completions = 0;
    tweens_.startFloat({.from = 0.0f, .to = 1.0f, .duration = 0.0f, .onComplete = [&] {
                            ++completions;
                            tweens_.killAll();
                        }});
    tweens_.startFloat({.from = 0.0f,
                        .to = 1.0f,
                        .duration = 0.0f,
                        .onUpdate = [&](float) { ++laterUpdates; },
                        .onComplete = [&] { ++completions; }});
    tweens_.update(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(tweens_.activeCount(), 0);
}

TEST_F(TweenSystemTest, KillFromOwnUpdateSkipsCompletion) {
    int completions = 0;
    // Declared before the start call so the callback can capture it by reference. The id is
    // assigned when startFloat returns, and the callback first reads it during update().
    TweenId id = 0;
    id = tweens_.startFloat({.from = 0.0f,
                             .to = 1.0f,
                             .duration = 0.0f,
                             .onUpdate = [&](float) { tweens_.kill(id); },
                             .onComplete = [&] { ++completions; }});
    // Has no callbacks at all, which is allowed, and must outlive the kill of its neighbour.
    const TweenId other = tweens_.startFloat({.duration = 5.0f});
    tweens_.update(0.1f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tweens_.isActive(id));
    EXPECT_TRUE(tweens_.isActive(other));
    tweens_.kill(id); // already ended: ignored
    EXPECT_EQ(tweens_.activeCount(), 1);
}

// The inner tween is started in the middle of an update and must not use up any of that step. The
// first update leaves it active with no values; the second moves it 0.25 of its 1.0 second, which
// is 0.25 on a linear ease.
TEST_F(TweenSystemTest, TweenStartedInCallbackAdvancesFromNextUpdate) {
    std::vector<float> inner;
    TweenId innerId = 0;
    tweens_.startFloat({.duration = 0.0f, .onComplete = [&] {
                            innerId = tweens_.startFloat(
                                {.from = 0.0f,
                                 .to = 1.0f,
                                 .duration = 1.0f,
                                 .onUpdate = [&](float v) { inner.push_back(v); },
                                 .ease = Ease::Linear});
                        }});
    tweens_.update(0.25f);
    EXPECT_TRUE(tweens_.isActive(innerId));
    EXPECT_TRUE(inner.empty());
    tweens_.update(0.25f);
    EXPECT_EQ(inner, (std::vector<float>{0.25f}));
}

// The exception must not leave update(), or the other tween would miss its step. Two updates are
// made because a failed tween that stayed alive would throw again and raise the error count to 2.
TEST_F(TweenSystemTest, ThrowingCallbackKillsOnlyItsTweenAndIsReported) {
    int otherUpdates = 0;
    int completions = 0;
    const TweenId bad =
        tweens_.startFloat({.duration = 1.0f,
                            .onUpdate = [](float) { throw std::runtime_error("label gone"); },
                            .onComplete = [&] { ++completions; }});
    const TweenId good =
        tweens_.startFloat({.duration = 1.0f, .onUpdate = [&](float) { ++otherUpdates; }});
    tweens_.update(0.5f);
    tweens_.update(0.5f);
    EXPECT_FALSE(tweens_.isActive(bad));
    EXPECT_FALSE(tweens_.isActive(good));
    EXPECT_EQ(otherUpdates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(errors_.count(), 1);
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(logged(Log::Level::Error), 1);
    EXPECT_EQ(logged_.back().second, "tween callback failed: label gone");
}

// Capacity is a warning level and not a limit: four tweens against a capacity of 2 give one
// warning, not one for each extra tween, and all four still run to completion.
TEST_F(TweenSystemTest, GoingPastCapacityWarnsOnceAndDropsNothing) {
    tweens_.setCapacity(2, 5);
    EXPECT_EQ(tweens_.tweenCapacity(), 2);
    EXPECT_EQ(tweens_.sequenceCapacity(), 5);
    int completions = 0;
    for (int i = 0; i < 4; ++i) {
        tweens_.startFloat({.duration = 1.0f, .onComplete = [&] { ++completions; }});
    }
    EXPECT_EQ(logged(Log::Level::Warning), 1);
    EXPECT_EQ(tweens_.activeCount(), 4);
    tweens_.update(1.0f);
    EXPECT_EQ(completions, 4);
    // A negative capacity is refused with an exception.
    EXPECT_THROW(tweens_.setCapacity(-1, 5), std::invalid_argument);
}

// Three visible characters over three seconds on a linear ease reveal one per update. The opening
// tag arrives with the first character and the closing tag with the last.
TEST_F(TweenSystemTest, TextTweenRevealsNewTextAndCompletes) {
    std::vector<std::string> texts;
    int completions = 0;
    tweens_.startText({.from = "100",
                       .to = "<color=#ff0>257</color>",
                       .duration = 3.0f,
                       .setText = [&](const std::string& t) { texts.push_back(t); },
                       .onComplete = [&] { ++completions; },
                       .ease = Ease::Linear});
    for (int i = 0; i < 3; ++i) {
        tweens_.update(1.0f);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"<color=#ff0>200", "<color=#ff0>250",
                                               "<color=#ff0>257</color>"}));
    EXPECT_EQ(completions, 1);
}

// Until half way the text is still "10", which equals the starting text and is not handed on. From
// 0.5 the first character is new and the second is the same in both texts, so "20" appears once
// and the remaining updates change nothing.
TEST_F(TweenSystemTest, TextTweenHandsOnOnlyChangedText) {
    std::vector<std::string> texts;
    tweens_.startText({.from = "10",
                       .to = "20",
                       .duration = 1.0f,
                       .setText = [&](const std::string& t) { texts.push_back(t); },
                       .ease = Ease::Linear});
    for (int i = 0; i < 10; ++i) {
        tweens_.update(0.1f);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"20"}));
}

TEST_F(TweenSystemTest, NumeralScrambleIsDeterministicForASeed) {
    // Each run builds its own Random and TweenSystem, so no generator state carries over from one
    // run to the next.
    auto run = [](std::uint64_t seed) {
        Random random(seed);
        ErrorReporter errors;
        TweenSystem tweens(random, errors);
        std::vector<std::string> texts;
        tweens.startText({.from = "",
                          .to = "1234",
                          .duration = 1.0f,
                          .setText = [&](const std::string& t) { texts.push_back(t); },
                          .scramble = TextScramble::Numerals,
                          .ease = Ease::Linear});
        for (int i = 0; i < 4; ++i) {
            tweens.update(0.25f);
        }
        return texts;
    };
    const std::vector<std::string> texts = run(11);
    EXPECT_EQ(texts, run(11));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "1234");
    // The old text is empty, yet each text has all four places filled, because unrevealed places
    // show digits from the first update on.
    for (const std::string& t : texts) {
        EXPECT_EQ(t.size(), 4u);
        EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos);
    }
    // At 0.75 three of the four characters are in place, so the text before the last starts with
    // 123.
    EXPECT_EQ(texts[texts.size() - 2].substr(0, 3), "123");
}

TEST(TweenSystemInEngineTest, AdvancesInScaledGameTimeThroughTheEngine) {
    test::EngineHarness harness;
    harness.load([](Scene&) {});
    int completions = 0;
    float last = -1.0f;
    // Started through Engine::current() and looked up below through harness.engine(); the id is
    // only meaningful because both give the same engine.
    const TweenId id =
        Engine::current().tweens().startFloat({.from = 3.0f,
                                               .to = 0.0f,
                                               .duration = 3.0f,
                                               .onUpdate = [&](float v) { last = v; },
                                               .onComplete = [&] { ++completions; }});
    harness.time().setTimeScale(0.5f);
    // At half speed 5.9 seconds are 2.95 of game time, just short of the 3.0 duration. The next
    // 0.2 brings it to 3.05, just past the end.
    harness.run(5.9);
    EXPECT_TRUE(harness.engine().tweens().isActive(id));
    EXPECT_GT(last, 0.0f);
    harness.run(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(last, 0.0f);
}

} // namespace
} // namespace brawn
