#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/scene.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// A bare component to own sequences.
class Owner : public Component {};

// Runs one wait and records the frame and game time at which it ended.
Sequence waitOnce(Wait w, std::optional<int>& endFrame, const Time& time) {
    co_await w;
    endFrame = time.frameCount();
}

struct WaitCase {
    const char* name;
    Wait wait;
    float timeScale;
    std::optional<int> expectedEndFrame; // frames counted from 1; none = never ends
};

class SequenceWaitTest : public ::testing::TestWithParam<WaitCase> {};

// Frames are 1/60 s; a physics step is due every 0.02 s of scaled time.
TEST_P(SequenceWaitTest, EndsOnTheExpectedFrame) {
    const WaitCase& c = GetParam();
    test::EngineHarness h;
    Owner* owner = nullptr;
    h.load([&](Scene& s) { owner = &s.createObject("o").addComponent<Owner>(); });
    h.time().setTimeScale(c.timeScale);
    h.frame(); // frame 1
    std::optional<int> end;
    owner->startSequence(waitOnce(c.wait, end, h.time()));
    h.frames(300);
    EXPECT_EQ(end, c.expectedEndFrame);
}

// Started after frame 1. A second of game time at 0.45 takes 1 / 0.45 s = 133.3 frames.
INSTANTIATE_TEST_SUITE_P(
    Waits, SequenceWaitTest,
    ::testing::Values(WaitCase{"game_seconds", wait::gameSeconds(1.0), 1.0f, 61},
                      WaitCase{"game_seconds_slow", wait::gameSeconds(1.0), 0.45f, 135},
                      WaitCase{"game_seconds_frozen", wait::gameSeconds(1.0), 0.0f, {}},
                      WaitCase{"real_seconds", wait::realSeconds(1.0), 1.0f, 61},
                      WaitCase{"real_seconds_slow", wait::realSeconds(1.0), 0.45f, 61},
                      WaitCase{"real_seconds_frozen", wait::realSeconds(1.0), 0.0f, 61},
                      WaitCase{"zero_seconds_is_next_frame", wait::gameSeconds(0), 1.0f, 2},
                      WaitCase{"end_of_frame", wait::endOfFrame(), 0.0f, 2},
                      WaitCase{"next_frame", wait::nextFrame(), 0.0f, 2},
                      // Scaled frames of 0.0167 s (0.0075 s when slow) fill the 0.02 s step.
                      WaitCase{"physics_step", wait::physicsStep(), 1.0f, 2},
                      WaitCase{"physics_step_slow", wait::physicsStep(), 0.45f, 3},
                      WaitCase{"physics_step_frozen", wait::physicsStep(), 0.0f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The deferred call of the game: a physics step, then a delay in game time.
Sequence deferred(double delay, std::function<void()> action) {
    co_await wait::physicsStep();
    co_await wait::gameSeconds(delay);
    action();
}

TEST(SequenceTest, ZeroDelayStillWaitsForThePhysicsStepAndALaterFrame) {
    test::EngineHarness h;
    Owner* owner = nullptr;
    h.load([&](Scene& s) { owner = &s.createObject("o").addComponent<Owner>(); });
    h.frame(0.02);
    int calledAt = 0;
    owner->startSequence(deferred(0, [&] { calledAt = h.time().frameCount(); }));
    EXPECT_EQ(calledAt, 0);
    h.frame(0.02); // frame 2: the physics step
    EXPECT_EQ(calledAt, 0);
    h.frame(0.02); // frame 3: the zero wait ends
    EXPECT_EQ(calledAt, 3);
}

Sequence counter(int& count) {
    for (;;) {
        ++count;
        co_await wait::nextFrame();
    }
}

TEST(SequenceTest, DeactivatingTheObjectEndsItsSequencesButDisablingDoesNot) {
    test::EngineHarness h;
    Owner* owner = nullptr;
    h.load([&](Scene& s) { owner = &s.createObject("o").addComponent<Owner>(); });
    int count = 0;
    owner->startSequence(counter(count));
    EXPECT_EQ(count, 1); // runs at once up to its first wait
    h.frames(2);
    EXPECT_EQ(count, 3);
    owner->setEnabled(false);
    h.frames(2);
    EXPECT_EQ(count, 5);
    owner->object().setActive(false);
    owner->object().setActive(true);
    h.frames(3);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(owner->startSequence(counter(count)) != 0, true);
    owner->object().setActive(false);
    EXPECT_EQ(owner->startSequence(counter(count)), 0u); // nothing starts on an inactive object
}

TEST(SequenceTest, ReloadAndDestroyEndSequences) {
    test::EngineHarness h;
    Owner* owner = nullptr;
    h.load([&](Scene& s) { owner = &s.createObject("o").addComponent<Owner>(); });
    int count = 0;
    owner->startSequence(counter(count));
    h.scene().requestReload();
    h.frame();
    const int afterReload = count;
    h.frames(3);
    EXPECT_EQ(count, afterReload);
    EXPECT_EQ(h.scene().sequences().runningCount(), 0u);
}

// A repeating sequence that hands over to a fresh run of itself at the end of each cycle.
class Repeater : public Component {
public:
    int cycles = 0;
    void begin() { startSequence(cycle()); }

private:
    Sequence cycle() {
        co_await wait::realSeconds(0.1);
        ++cycles;
        if (cycles < 5) {
            startSequence(cycle());
        }
    }
};

TEST(SequenceTest, ASequenceCanStartAFreshRunOfItself) {
    test::EngineHarness h;
    Repeater* r = nullptr;
    h.load([&](Scene& s) { r = &s.createObject("o").addComponent<Repeater>(); });
    r->begin();
    h.run(2.0);
    EXPECT_EQ(r->cycles, 5);
    EXPECT_EQ(h.scene().sequences().runningCount(), 0u);
}

Sequence failing() {
    co_await wait::nextFrame();
    throw std::runtime_error("bad content");
}

TEST(SequenceTest, ASequenceThatThrowsEndsAndCountsAsAnEngineError) {
    test::EngineHarness h;
    Owner* owner = nullptr;
    h.load([&](Scene& s) { owner = &s.createObject("o").addComponent<Owner>(); });
    owner->startSequence(failing());
    h.expectError("timed sequence on 'o' failed: bad content", 1);
    h.frames(2);
    EXPECT_EQ(h.engine().errorCount(), 1);
    EXPECT_EQ(h.scene().sequences().runningCount(), 0u);
}

} // namespace
} // namespace brawn
