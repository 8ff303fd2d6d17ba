/*
 * Runs the real program through a shell and judges it by its exit status, its messages and its
 * JSON trace. runBrawn merges standard error into the output and traceLines picks the JSON lines
 * out of the mix, so with the trace on standard output one run yields both. The fixture gives each
 * test a folder for its scripts and saved data and removes it afterwards. The statuses checked are
 * 0 for a good end, 1 for a trace that cannot be written, 2 for input that cannot be used and 3
 * for progress that could not be saved.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the real program and keeps what it printed and how it ended.
struct Outcome {
    // Stays -1 when the program could not be started or did not exit normally, which matches no
    // status the tests expect.
    int status = -1;
    // Standard output and error together from runBrawn, standard error alone from
    // runBrawnIntoClosedPipe.
    std::string out;
};

Outcome runBrawn(const std::string& arguments) {
    // Read anew on each call, because RunnerInputTest changes the variable between calls.
    const char* bin = std::getenv("BRAWN_BIN");
    Outcome run;
    if (!bin) {
        ADD_FAILURE() << "BRAWN_BIN is not set";
        return run;
    }
    // The shell splits the command at spaces, which is what lets BRAWN_BIN hold a command with
    // arguments of its own, such as a time limit in front of the program.
    const std::string command = std::string(bin) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    // The pipe is emptied before pclose waits for the program, which could otherwise block for
    // ever on a full pipe. A read of 0 bytes is the end.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.out.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    // The raw value packs an exit code or a signal together; a code can be taken from it after a
    // normal exit only.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Runs the real program with its standard output on a pipe whose reader is already gone; keeps
// what it printed on standard error.
Outcome runBrawnIntoClosedPipe(const std::string& arguments, const fs::path& errors) {
    const char* bin = std::getenv("BRAWN_BIN");
    Outcome run;
    int ends[2];
    if (!bin || ::pipe(ends) != 0) {
        ADD_FAILURE() << "cannot start the program";
        return run;
    }
    ::close(ends[0]);
    // The read end is closed before the fork, so no process holds it and writing to the pipe fails
    // from the first byte. With exec the program takes the shell's place, so the status waited for
    // is its own. Its output goes to the write end by number, as the child inherits the
    // descriptor.
    const std::string command = "exec " + std::string(bin) + " " + arguments + " 2>" +
                                errors.string() + " >&" + std::to_string(ends[1]);
    const pid_t child = ::fork();
    // If the shell cannot be started, the child must leave at once and not go on running the tests
    // a second time; 127 is the shell's own status for a command not found.
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    int raw = 0;
    ::waitpid(child, &raw, 0);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // Read after the wait, when the program has written all it is going to.
    std::ifstream in(errors);
    run.out.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

// Lines that do not begin with a brace, such as warnings, are skipped. One that does but is not
// valid JSON makes parse throw, which fails the test.
std::vector<nlohmann::json> traceLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Without a final newline end is npos, and the length is then larger than what is left;
        // substr stops at the end of the text.
        const std::string line = text.substr(start, end - start);
        if (!line.empty() && line[0] == '{') {
            lines.push_back(nlohmann::json::parse(line));
        }
        // Must come before the step to the next line: npos + 1 wraps round to 0 and the loop would
        // start over.
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// The folder's name holds the process id and the test's name, so test programs that run side by
// side do not share saved data.
class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("BRAWN_TEST_TMP");
        // A parameterised case's name has a slash: one folder, removed whole at the end.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::path(base ? base : fs::temp_directory_path().string()) /
              ("runner-" + std::to_string(::getpid()) + "-" + name);
        // Anything left under the same name by an earlier run would otherwise be played on from.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Each call overwrites the same file, so a test has one script at a time. The unnamed stream
    // closes at the end of its statement, so the text is on disk before the path is handed out.
    std::string script(const std::string& text) {
        const fs::path path = dir / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }

    fs::path dir;
};

TEST_F(HeadlessRunnerTest, HelpAndVersionAnswerAndBadArgumentsExitWithTwo) {
    EXPECT_EQ(runBrawn("--help").status, 0);
    EXPECT_NE(runBrawn("--version").out.find("brawn "), std::string::npos);
    const Outcome bad = runBrawn("--headless --seconds soon");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--seconds needs"), std::string::npos);
}

TEST_F(HeadlessRunnerTest, AScriptLineThatCannotBeUnderstoodStopsBeforeAnythingRuns) {
    const Outcome run = runBrawn("--headless --data-dir " + (dir / "data").string() +
                                 " --trace - --script " + script("wait 1\nfly away\n"));
    // The first line of the script is valid, yet not even the data folder is made: the whole
    // script is checked before the game starts.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("script line 2"), std::string::npos);
    EXPECT_TRUE(traceLines(run.out).empty());
    EXPECT_FALSE(fs::exists(dir / "data"));
}

struct RunnerInput {
    // Becomes part of the test's name, where GoogleTest allows letters, digits and underscores.
    const char* name;
    // Arguments after --headless; DIR stands for the test's folder.
    std::string arguments;
    int status;
    // Printed by the program, when it must say why.
    std::string says;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the fixture's.
class RunnerInputTest : public HeadlessRunnerTest,
                        public ::testing::WithParamInterface<RunnerInput> {};

// Every run ends by itself within its time limit, and an input it cannot use is refused with
// one line; `timeout` turns a run that does not end into status 124.
TEST_P(RunnerInputTest, EndsWithTheRightStatusAndReason) {
    // All the inputs are made for every case, though a case uses one of them at most.
    std::ofstream(dir / "wait.txt") << "wait 1e9\n";
    std::ofstream(dir / "taps.txt") << "tap 2147483647 every 0\n";
    // One byte over the limit: 1 << 20 is 1048576, and the file has 1048577.
    std::ofstream(dir / "huge.txt") << std::string((1 << 20) + 1, '#');
    std::ofstream(dir / "plain.txt") << "wait 1\n";
    fs::create_directories(dir / "folder");
    std::string arguments = GetParam().arguments;
    for (std::size_t at; (at = arguments.find("DIR")) != std::string::npos;) {
        arguments.replace(at, 3, dir.string());
    }
    // Copied into a string first, as the pointer from getenv may not be used after setenv.
    const std::string bin = std::getenv("BRAWN_BIN") ? std::getenv("BRAWN_BIN") : "brawn";
    setenv("BRAWN_BIN", ("timeout 60 " + bin).c_str(), 1);
    const Outcome run =
        runBrawn("--headless --data-dir " + (dir / "data").string() + " " + arguments);
    // Put back at once, or the next case in this process would wrap the command in a second
    // timeout.
    setenv("BRAWN_BIN", bin.c_str(), 1);
    EXPECT_EQ(run.status, GetParam().status) << run.out;
    if (!GetParam().says.empty()) {
        EXPECT_NE(run.out.find(GetParam().says), std::string::npos) << run.out;
    }
}

// The first three scripts would go on far beyond 2 s, so --seconds has to end them, and that is a
// good end with status 0. /dev/zero has no end and no useful size, so the limit must hold while
// reading. /dev/full can be opened but refuses every write, which tests a failure that comes after
// the trace was opened.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RunnerInputTest,
    ::testing::Values(
        RunnerInput{"EndlessWait", "--seconds 2 --script DIR/wait.txt", 0, ""},
        RunnerInput{"EndlessTaps", "--seconds 2 --script DIR/taps.txt", 0, ""},
        RunnerInput{"EndlessTapsWithTheBot", "--seconds 2 --autoplay --script DIR/taps.txt", 0, ""},
        RunnerInput{"LargerThanOneMiB", "--script DIR/huge.txt", 2, "larger than 1 MiB"},
        RunnerInput{"ADeviceThatNeverEnds", "--script /dev/zero", 2, "larger than 1 MiB"},
        RunnerInput{"ADirectory", "--script DIR/folder", 2, "is a directory"},
        RunnerInput{"NoSuchFile", "--script DIR/missing.txt", 2, "cannot read the script"},
        RunnerInput{"BelowAFile", "--script DIR/plain.txt/x", 2, "cannot read the script"},
        RunnerInput{"TraceIntoAMissingFolder", "--seconds 1 --trace DIR/missing/trace.json", 1,
                    "cannot write the trace"},
        RunnerInput{"TraceOnAFullDisk", "--seconds 2 --trace /dev/full", 1,
                    "the trace could not be written to '/dev/full': No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessRunnerTest, ATraceWhoseReaderWentAwayEndsTheRunWithAReason) {
    const Outcome run = runBrawnIntoClosedPipe(
        "--headless --seconds 5 --trace - --data-dir " + (dir / "data").string(), dir / "err");
    // The program has to notice the failed write and exit by itself; ended by the broken pipe
    // signal, it would leave -1 here.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("the trace could not be written to standard output"), std::string::npos)
        << run.out;
}

TEST_F(HeadlessRunnerTest, RunsAtTheFrameRateAskedFor) {
    // The reload gives a second load line at a known time; its frame number divided by its time is
    // the rate. At 60 a second that is about frame 90 at 1.5 s.
    const std::string reload = script("wait 1.5\nreload\n");
    // Without an option the rate is 60. Frames of 0.01 and 0.03 s in turn average 0.02 s, which
    // makes 50 a second.
    for (const auto& [arguments, rate] : std::vector<std::pair<std::string, double>>{
             {"--fps 30", 30}, {"", 60}, {"--fps 144", 144}, {"--frame-times 0.01,0.03", 50}}) {
        const Outcome run = runBrawn("--headless --seconds 2 --trace - --script " + reload + " " +
                                     arguments + " --data-dir " + (dir / "data").string());
        ASSERT_EQ(run.status, 0) << run.out;
        int loads = 0;
        for (const auto& line : traceLines(run.out)) {
            // The counter goes up on load lines only, as the right side of && is not reached for
            // others, so the block runs once, at the reload.
            if (line["type"] == "load" && ++loads == 2) {
                const double t = line["t"];
                // The load falls on a frame and not exactly at 1.5 s; 0.07 s leaves room for two
                // frames at the slowest rate, 30 a second.
                EXPECT_NEAR(t, 1.5, 0.07) << arguments;
                EXPECT_NEAR(line["frame"].get<int>() / t, rate, rate * 0.03) << arguments;
            }
        }
        EXPECT_EQ(loads, 2) << arguments;
    }
}

TEST_F(HeadlessRunnerTest, TracesTheOpenedAreaWithFrameAndTime) {
    const Outcome run =
        runBrawn("--headless --seconds 2 --trace - --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = traceLines(run.out);
    ASSERT_FALSE(lines.empty());
    bool loaded = false;
    for (const auto& line : lines) {
        EXPECT_TRUE(line.contains("frame") && line.contains("t")) << line;
        loaded |= line["type"] == "load";
    }
    EXPECT_TRUE(loaded);
}

TEST_F(HeadlessRunnerTest, DumpUiTracesEveryVisibleElementOfTheScreens) {
    const Outcome run = runBrawn("--headless --trace - --data-dir " + (dir / "data").string() +
                                 " --script " + script("wait 1.5\ndump-ui\n"));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = traceLines(run.out);
    const auto ui = std::find_if(lines.begin(), lines.end(),
                                 [](const nlohmann::json& l) { return l["type"] == "ui"; });
    ASSERT_NE(ui, lines.end());
    EXPECT_EQ((*ui)["size"], nlohmann::json::array({1080.0, 1920.0}));
    const auto& elements = (*ui)["elements"];
    const auto named = [&](const std::string& name) {
        const auto it = std::find_if(elements.begin(), elements.end(),
                                     [&](const nlohmann::json& e) { return e["name"] == name; });
        // A missing element gives a null value, so the checks can tell absent from present.
        return it == elements.end() ? nlohmann::json() : *it;
    };
    // The coin total at the top right, in its own gold, its letters inside its rectangle.
    const nlohmann::json coins = named("CoinText");
    // Stops the test here if the element is missing, as looking up a key in a null constant
    // throws.
    ASSERT_TRUE(coins.is_object()) << ui->dump();
    EXPECT_EQ(coins["kind"], "text");
    // The data folder is new, so this is the total a new player starts with.
    EXPECT_EQ(coins["text"], "100");
    EXPECT_EQ(coins["color"], "#ffd133ff");
    // Both hold x, y, width and height, with y counted from the top: beyond 540 is the right half
    // of the 1080 wide screen.
    const auto rect = coins["rect"].get<std::vector<float>>();
    const auto letters = coins["ink"].get<std::vector<float>>();
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_GT(rect[0], 540);
    EXPECT_LT(rect[1], 300);
    EXPECT_GE(letters[0], rect[0]);
    EXPECT_LE(letters[0] + letters[2], rect[0] + rect[2]);
    // A button, and the label declared drawn on it.
    EXPECT_EQ(named("Fight")["kind"], "button");
    EXPECT_EQ(named("FightLabel")["on"], "Fight");
    EXPECT_EQ(named("FightLabel")["text"], "FIGHT");
    // Invisible touch areas are not listed.
    EXPECT_TRUE(named("TapButton").is_null());
}

// No request leaves the headless game, whatever the address: its probes say they were
// simulated, and a script takes the network down and brings it back as a player would see it.
TEST_F(HeadlessRunnerTest, TheSimulatedNetworkSaysSoAndAScriptTakesItDownAndUp) {
    fs::create_directories(dir / "data");
    // Names under .invalid are reserved and never resolve, so a real request would fail; the
    // probes that answer ok below can only be simulated.
    std::ofstream(dir / "data" / "settings.conf")
        << "probe_address = https://nonexistent.invalid/\n";
    const Outcome run =
        runBrawn("--headless --trace - --data-dir " + (dir / "data").string() + " --script " +
                 script("wait 2\nnetwork offline\nreload\nwait 2\ndump-ui\n"
                        "network online\nwait 6\ndump-ui\n"));
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> probes;
    // One entry for each dump-ui of the script: the first while offline, the second 6 s after the
    // network is back.
    std::vector<bool> noticeShown;
    for (const auto& line : traceLines(run.out)) {
        if (line["type"] == "probe") {
            EXPECT_EQ(line["simulated"], true) << line;
            probes.push_back(line["result"]);
        } else if (line["type"] == "ui") {
            const auto& elements = line["elements"];
            noticeShown.push_back(std::any_of(elements.begin(), elements.end(), [](const auto& e) {
                return e["name"] == "NoInternetCard";
            }));
        }
    }
    // At least one probe for each stage: ok at the start, failed while offline, ok again at the
    // end.
    ASSERT_GE(probes.size(), 3u);
    EXPECT_EQ(probes.front(), "ok");
    EXPECT_NE(std::find(probes.begin(), probes.end(), "failed"), probes.end());
    EXPECT_EQ(probes.back(), "ok");
    EXPECT_EQ(noticeShown, (std::vector<bool>{true, false}));
}

// A pattern is named as the tattoo shop shows it, in any case, and the hand is as shaky as asked:
// a careful one is accepted, a very shaky one refused.
TEST_F(HeadlessRunnerTest, ADrawingTracesThePatternNamedWithTheNoiseAskedFor) {
    // The number after the pattern is the noise of the hand: 0.3 still passes and 8 does not. The
    // three spellings of the name must find the same pattern.
    for (const auto& [draw, verdict] :
         std::vector<std::pair<std::string, std::string>>{{"draw Star", "TattooAcceptedText"},
                                                          {"draw star 0.3", "TattooAcceptedText"},
                                                          {"draw STAR 8", "TattooRefusedText"}}) {
        const Outcome run =
            runBrawn("--headless --trace - --data-dir " + (dir / "data").string() + " --script " +
                     script("wait 1\nclick Tattoo\nwait 6\n" + draw +
                            "\nclick TattooDone\nwait 1\ndump-ui\n"));
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out.find("warning"), std::string::npos) << run.out;
        std::vector<std::string> shown;
        for (const auto& line : traceLines(run.out)) {
            if (line["type"] == "ui") {
                for (const auto& element : line["elements"]) {
                    shown.push_back(element["name"]);
                }
            }
        }
        // The verdict is read off the screen: the name of the text on show tells whether the
        // drawing was accepted.
        EXPECT_NE(std::find(shown.begin(), shown.end(), verdict), shown.end()) << draw;
        // The next drawing has to start from a new save, without what this run stored.
        fs::remove_all(dir / "data");
    }
}

TEST_F(HeadlessRunnerTest, TheBotPlaysTheWholeLoop) {
    const Outcome run =
        runBrawn("--headless --autoplay --seconds 150 --seed 3 --trace - --data-dir " +
                 (dir / "data").string());
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> areas;
    bool won = false;
    for (const auto& line : traceLines(run.out)) {
        if (line["type"] == "load") {
            areas.push_back(line["area"]);
        }
        // The type is tested first, so the status is looked up on analytics lines alone; a
        // constant JSON object must not be asked with [] for a key it lacks.
        won |= line["type"] == "analytics" && line["status"] == "Complete";
    }
    EXPECT_TRUE(won);
    EXPECT_NE(std::find(areas.begin(), areas.end(), "LEVEL_02"), areas.end());
    EXPECT_NE(std::find(areas.begin(), areas.end(), "Tattoo"), areas.end());
    EXPECT_EQ(std::count(areas.begin(), areas.end(), "Training") >= 3, true);
}

// A file where the data folder should be: nothing can be saved, whoever runs the game.
TEST_F(HeadlessRunnerTest, PlaysWithoutSavingWhenTheDataFolderCannotBeMadeAndSaysWhatWasLost) {
    // Taking away write permission would not stop the superuser, but no user can make a folder
    // below a regular file.
    const fs::path data = dir / "data";
    std::ofstream(data) << "in the way";
    const std::string run = "--headless --autoplay --seconds 20 --seed 3 --trace - --data-dir " +
                            (data / "profile").string();
    const Outcome blocked = runBrawn(run);
    EXPECT_EQ(blocked.status, 3) << blocked.out;
    EXPECT_NE(blocked.out.find("could not be saved"), std::string::npos);
    bool loaded = false;
    int failed = 0;
    for (const auto& line : traceLines(blocked.out)) {
        loaded |= line["type"] == "load";
        failed += line["type"] == "store-failed" ? 1 : 0;
        // A save that failed must not also be traced as stored.
        EXPECT_NE(line["type"], "store") << line;
    }
    EXPECT_TRUE(loaded);
    EXPECT_GT(failed, 0);

    // The same arguments once more with the file out of the way, so the change from failed to
    // stored saves comes from the folder alone.
    fs::remove(data);
    const Outcome saved = runBrawn(run);
    EXPECT_EQ(saved.status, 0) << saved.out;
    int stored = 0;
    for (const auto& line : traceLines(saved.out)) {
        stored += line["type"] == "store" ? 1 : 0;
        EXPECT_NE(line["type"], "store-failed") << line;
    }
    EXPECT_GT(stored, 0);
}

} // namespace
