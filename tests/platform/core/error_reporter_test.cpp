/*
 * Checks that exceptions thrown by game code are caught, counted and logged while the engine goes
 * on running frames. Small components, a sequence and callbacks throw on purpose, and the tests
 * compare the error count with the lines the reporter writes to the log. The harness compares the
 * errors it saw with those declared through expectError when it is destroyed, so a test has to
 * declare the failures it provokes. The last test turns this round and lets harnesses fail inside
 * EXPECT_NONFATAL_FAILURE.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/services/web_requests.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// The shared source of the word "broken" that ends the expected line of each FailingPath. Being a
// plain function without arguments, it can also be added directly as a click listener.
[[noreturn]] void fail() {
    throw std::runtime_error("broken");
}

// Throws `message` at every frame, as a component with a missing reference would.
class Broken : public Component {
public:
    explicit Broken(std::string message) : message_(std::move(message)) {}

protected:
    void onFrame() override { throw std::runtime_error(message_); }

private:
    std::string message_;
};

// Throws in a hook that runs a single time, so several frames still give one error.
class BrokenAtStart : public Component {
protected:
    void onFirstFrame() override { fail(); }
};

// Has no behaviour of its own; it gives a path an object and a component to start from.
class Owner : public Component {};

// Waits a frame before throwing, so the exception comes up when the engine resumes the sequence
// and not in the test's own call to startSequence.
Sequence failingSequence() {
    co_await wait::nextFrame();
    fail();
}

// The reporter's own lines, as the developer reads them, kept off standard error.
class ReportedLines {
public:
    ~ReportedLines() { Log::setSink(std::move(previous_)); }
    // Declared before the watch that fills it, so it is destroyed after the watch and no late line
    // can reach a dead vector.
    std::vector<std::string> lines;

private:
    // The initializer does two things: it installs a sink that drops everything, and it keeps the
    // sink that was there before so that the destructor can put it back.
    Log::Sink previous_ = Log::setSink([](Log::Level, std::string_view) {});
    Log::Watch watch_{[this](Log::Level, std::string_view line, Log::Origin origin) {
        if (origin == Log::Origin::ErrorReporter) {
            lines.emplace_back(line);
        }
    }};
};

TEST(ErrorReporterTest, ARepeatedFailureIsCountedEveryTimeAndLoggedOnceWithItsTotal) {
    test::EngineHarness harness;
    harness.load([](Scene& scene) {
        scene.createObject("a").addComponent<Broken>("lost its target");
        scene.createObject("b").addComponent<Broken>("lost its label");
    });
    // The 61 are the 60 frames run below plus the one frame in which the reload takes place, where
    // the old components still fail once more.
    harness.expectError("lost its target", 61);
    harness.expectError("lost its label", 61);
    ReportedLines reported;
    harness.frames(60);
    // Two components failing in each of 60 frames make 120, although only two lines are logged.
    EXPECT_EQ(harness.engine().errorCount(), 120);
    EXPECT_EQ(reported.lines, (std::vector<std::string>{"frame on 'a' failed: lost its target",
                                                        "frame on 'b' failed: lost its label"}));

    // A reload tells the totals while the names still mean the scene that failed.
    harness.scene().requestReload();
    harness.frame();
    // Two lines from the first failures and two with the totals, which the reload brings out.
    ASSERT_EQ(reported.lines.size(), 4u);
    EXPECT_EQ(reported.lines[2], "frame on 'a' failed: lost its target (61 times in all)");
    EXPECT_EQ(reported.lines[3], "frame on 'b' failed: lost its label (61 times in all)");
}

TEST(ErrorReporterTest, FailuresWhoseMessagesNeverRepeatAreCountedWithoutGrowingTheList) {
    ErrorReporter errors;
    ReportedLines reported;
    const int kinds = static_cast<int>(ErrorReporter::distinctLimit) + 50;
    for (int i = 0; i < kinds; ++i) {
        errors.report("o", "frame", "index " + std::to_string(i));
    }
    EXPECT_EQ(errors.count(), kinds);
    // The first distinctLimit messages get an entry each. The 50 that follow share one last entry,
    // so its count is 50 and the log gains only one more line, while count() still covers them
    // all.
    EXPECT_EQ(errors.failures().size(), ErrorReporter::distinctLimit + 1);
    EXPECT_EQ(errors.failures().back().count, 50);
    EXPECT_EQ(reported.lines.size(), ErrorReporter::distinctLimit + 1);
}

// Every kind of code the engine calls on the game's behalf, made to throw once.
struct FailingPath {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    // Runs after the scene is loaded and before the first frame. It may fail on the spot, as the
    // click does, or set up something that fails in a later frame; either way the exception must
    // not come out of this call.
    std::function<void(Engine&, Owner&)> provoke;
    const char* reported;
};

class ErrorPathTest : public testing::TestWithParam<FailingPath> {};

TEST_P(ErrorPathTest, AFailureIsCountedAndTheFrameGoesOn) {
    const FailingPath& path = GetParam();
    test::EngineHarness harness;
    Owner* owner = nullptr;
    harness.load([&](Scene& scene) { owner = &scene.createObject("o").addComponent<Owner>(); });
    harness.expectError(path.reported, 1);
    path.provoke(harness.engine(), *owner);
    // Several frames give delayed failures time to happen and would also show one that is wrongly
    // repeated.
    harness.frames(3);
    EXPECT_EQ(harness.engine().errorCount(), 1);
    EXPECT_EQ(harness.time().frameCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ErrorPathTest,
    testing::Values(
        FailingPath{"component_moment",
                    [](Engine&, Owner& o) { o.object().addComponent<BrokenAtStart>(); },
                    "first frame on 'o' failed: broken"},
        FailingPath{"timed_sequence", [](Engine&, Owner& o) { o.startSequence(failingSequence()); },
                    "timed sequence on 'o' failed: broken"},
        FailingPath{"tween_callback",
                    [](Engine& e, Owner&) {
                        // One error over three frames holds only if a callback that threw is not
                        // called again on a later update.
                        e.tweens().startFloat({.duration = 1, .onUpdate = [](float) { fail(); }});
                    },
                    "tween callback failed: broken"},
        FailingPath{"button_click",
                    [](Engine&, Owner& o) {
                        auto& button = o.object().addComponent<Button>();
                        button.onClick.addListener(fail);
                        button.invokeClick();
                    },
                    "click on 'o' failed: broken"},
        FailingPath{"web_request_callback",
                    [](Engine& e, Owner&) {
                        // Throws whatever the result is, so the path does not depend on the
                        // request succeeding.
                        e.web().get("http://localhost/probe", [](const WebResult&) { fail(); });
                    },
                    "web request callback failed: broken"}),
    [](const auto& info) { return std::string(info.param.name); });

// The harness itself: an error the test did not declare, or a declaration that did not come
// true, fails the test and says which.
TEST(ErrorWatchTest, UndeclaredOrMissingErrorsFailTheTest) {
    // The harness is built inside the statement because it gives its verdict when it is destroyed
    // at the closing brace, where the macro can still catch the failure.
    EXPECT_NONFATAL_FAILURE(
        {
            test::EngineHarness h;
            h.load([](Scene& s) { s.createObject("a").addComponent<Broken>("gone"); });
            h.frames(3);
        },
        "3x frame on 'a' failed: gone");
    // An error written straight to the log counts as well, even though no component threw
    // anything.
    EXPECT_NONFATAL_FAILURE(
        {
            test::EngineHarness h;
            Log::error("cannot write the save");
        },
        "1x log: cannot write the save");
    // A declared count is exact: three errors fail a declaration of two, although the text
    // matches.
    EXPECT_NONFATAL_FAILURE(
        {
            test::EngineHarness h;
            h.load([](Scene& s) { s.createObject("a").addComponent<Broken>("gone"); });
            h.expectError("gone", 2);
            h.frames(3);
        },
        "expected 2 errors containing \"gone\", saw 3");
    // Without a number the declaration asks for some errors, so seeing none breaks it.
    EXPECT_NONFATAL_FAILURE(
        {
            test::EngineHarness h;
            h.expectError("never happens");
        },
        "expected some errors containing \"never happens\", saw 0");
}

} // namespace
} // namespace brawn
