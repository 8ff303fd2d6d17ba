/*
 * Checks how command-line arguments turn into Options and how script text turns into a list of
 * ScriptCommand. Both parsers answer with a variant holding the result or an error, so the parsing
 * tests assert which one it is before std::get, which throws on the other. Refusals are compared
 * by fragments of their message, so the rest of the wording may change. Frame times are followed
 * one step further, from the parsed Options through frameTimesOf to the values next() gives.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/options.h"
#include "app/runner/script.h"

namespace brawn::app {
namespace {

// The list holds the options alone, without the program name that leads main's argv. An empty list
// reaches parseOptions as a count of zero with a pointer that may be null.
std::variant<Options, OptionsError> parse(std::vector<const char*> args) {
    return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, ReadsEveryOption) {
    // The lone dash after --trace must be taken as its value, although it starts like an option.
    auto parsed = parse({"--headless", "--data-dir", "/tmp/x", "--seed", "42", "--seconds", "2.5",
                         "--script", "s.txt", "--trace", "-", "--autoplay"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options& o = std::get<Options>(parsed);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir->string(), "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.script->string(), "s.txt");
    EXPECT_EQ(*o.trace, "-");
    EXPECT_TRUE(o.autoplay);
}

struct BadArguments {
    std::vector<const char*> args;
    const char* message;
};

class BadOptionsTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(BadOptionsTest, GivesOneClearError) {
    auto parsed = parse(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(parsed));
    EXPECT_NE(std::get<OptionsError>(parsed).message.find(GetParam().message), std::string::npos)
        << std::get<OptionsError>(parsed).message;
}

// The seed of twenty nines is above 2^64 - 1 and must be refused, not wrapped or clamped. A rate
// is a whole number, with 0 and 1001 both out of range, and an empty entry spoils a list of frame
// times even after the last comma. In the last three cases the values themselves are well formed;
// what fails is the option they are paired with, or the one they lack.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptionsTest,
    ::testing::Values(
        BadArguments{{"--bogus"}, "unknown option '--bogus'"},
        BadArguments{{"--seed"}, "--seed needs"}, BadArguments{{"--seed", "-3"}, "--seed needs"},
        BadArguments{{"--seed", "99999999999999999999"},
                     "--seed needs a whole number from 0 to 18446744073709551615"},
        BadArguments{{"--seconds", "soon"}, "--seconds needs"},
        BadArguments{{"--seconds", "-1"}, "--seconds needs"},
        BadArguments{{"--data-dir"}, "--data-dir needs a value"},
        BadArguments{{"--fps", "0"}, "--fps needs"}, BadArguments{{"--fps", "1001"}, "--fps needs"},
        BadArguments{{"--fps", "29.97"}, "--fps needs"},
        BadArguments{{"--frame-times", ""}, "--frame-times"},
        BadArguments{{"--frame-times", "0.01,,0.02"}, "--frame-times needs"},
        BadArguments{{"--frame-times", "0.01,"}, "--frame-times needs"},
        BadArguments{{"--frame-times", "0"}, "--frame-times needs"},
        BadArguments{{"--frame-times", "2"}, "--frame-times needs"},
        BadArguments{{"--fps", "30", "--frame-times", "0.1"}, "cannot be used together"},
        BadArguments{{"--after", "2"}, "--after goes with --screenshot"},
        BadArguments{{"--headless", "--screenshot", "a.png"}, "not with --headless"}));

TEST(FrameTimesTest, ARateIsSteadyAndAListIsPlayedInTurnOverAgain) {
    auto times = [](std::vector<const char*> args, int count) {
        // Refused arguments would throw here and fail the test. Each call builds its own
        // FrameTimes, so the values start from the first entry.
        FrameTimes frames = frameTimesOf(std::get<Options>(parse(std::move(args))));
        std::vector<double> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(frames.next());
        }
        return out;
    };
    // Without options the rate is 60. The doubles are compared exactly, so a frame must last
    // precisely 1.0 / rate.
    EXPECT_EQ(times({}, 2), (std::vector<double>{1.0 / 60, 1.0 / 60}));
    EXPECT_EQ(times({"--fps", "144"}, 2), (std::vector<double>{1.0 / 144, 1.0 / 144}));
    // Five values from a list of three: the fourth and fifth are the first two again.
    EXPECT_EQ(times({"--frame-times", "0.008,0.033,0.016"}, 5),
              (std::vector<double>{0.008, 0.033, 0.016, 0.008, 0.033}));
}

TEST(ScriptTest, ReadsEveryCommand) {
    auto parsed = parseScript("# a comment\n\nwait 1.5\ntap\ntap 10 every 0.2\nclick Fight\n"
                              "key T\ndraw Dragon 0.3\nreload\ndump-ui\nnetwork offline\n"
                              "draw star\ndraw Star noise\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    const auto& c = std::get<std::vector<ScriptCommand>>(parsed);
    // Thirteen lines, less the comment and the blank one.
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].count, 1);
    EXPECT_EQ(c[2].count, 10);
    // For a tap the seconds are the spacing between presses, for a wait its length.
    EXPECT_DOUBLE_EQ(c[2].seconds, 0.2);
    EXPECT_EQ(c[3].name, "Fight");
    EXPECT_EQ(c[4].kind, ScriptCommand::Kind::Key);
    EXPECT_FLOAT_EQ(c[5].noise, 0.3f);
    EXPECT_EQ(c[6].kind, ScriptCommand::Kind::Reload);
    EXPECT_EQ(c[7].kind, ScriptCommand::Kind::DumpUi);
    EXPECT_EQ(c[8].kind, ScriptCommand::Kind::Network);
    EXPECT_FALSE(c[8].online);
    EXPECT_EQ(c[9].name, "star");
    EXPECT_EQ(c[9].noise, 0);
    // The word of older scripts: a careful hand.
    EXPECT_FLOAT_EQ(c[10].noise, 0.3f);
}

// Editors that save UTF-8 with a byte order mark, or with Windows line ends.
TEST(ScriptTest, ReadsATextSavedWithAByteOrderMarkOrCarriageReturns) {
    // The mark is the bytes EF BB BF; left in place it would become part of the first word and
    // make the command unknown.
    for (const std::string text : {"\xEF\xBB\xBFwait 1\ntap 2\n", "wait 1\r\ntap 2\r\n"}) {
        auto parsed = parseScript(text);
        ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed))
            << std::get<ScriptError>(parsed).message;
        const auto& c = std::get<std::vector<ScriptCommand>>(parsed);
        ASSERT_EQ(c.size(), 2u);
        EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
        EXPECT_EQ(c[1].count, 2);
    }
}

TEST(ScriptTest, NamesTheLineThatCannotBeUnderstoodAndWhatItTakes) {
    struct Case {
        std::string text;
        std::string line; // how the message starts
        std::string says; // and what it says after
    };
    for (const Case& c : std::vector<Case>{
             {"wait 1\njump\n", "script line 2", "unknown command 'jump'"},
             {"wait\n", "script line 1", "'wait' takes a number of seconds"},
             {"tap 0\n", "script line 1", "from 1 to 2147483647"},
             {"tap 99999999999999\n", "script line 1", "from 1 to 2147483647"},
             {"wait 1\n\ntap 3 every\n", "script line 3", "'tap [N] [every SECONDS]'"},
             {"draw\n", "script line 1", "'draw PATTERN [NOISE]'"},
             {"draw Star shaky\n", "script line 1", "'draw PATTERN [NOISE]'"},
             {"draw Star -1\n", "script line 1", "'draw PATTERN [NOISE]'"},
             {"draw Star 1e39\n", "script line 1", "'draw PATTERN [NOISE]'"},
             {"network\n", "script line 1", "'network online' or 'network offline'"},
             {"network down\n", "script line 1", "'network online' or 'network offline'"},
             {std::string(maxScriptBytes + 1, '#'), "the script is larger than 1 MiB", ""},
             {"reload now\n", "script line 1", "takes nothing"},
             {"dump-ui all\n", "script line 1", "takes nothing"},
             // Only a mark at the very start is skipped.
             {"wait 1\n\xEF\xBB\xBFwait 1\n", "script line 2", "unknown command"}}) {
        auto parsed = parseScript(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        const std::string& message = std::get<ScriptError>(parsed).message;
        // rfind from position 0 can match only at the very start, so this is a starts-with test.
        EXPECT_EQ(message.rfind(c.line, 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

} // namespace
} // namespace brawn::app
