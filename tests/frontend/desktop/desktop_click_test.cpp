#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What a shell command printed, and whether it succeeded.
std::pair<bool, std::string> shell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 256> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        out.append(buffer.data(), n);
    }
    return {pclose(pipe) == 0, out};
}

std::vector<nlohmann::json> readTrace(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // The game may be writing the last line right now.
        if (!line.empty() && line.back() == '}') {
            lines.push_back(nlohmann::json::parse(line));
        }
    }
    return lines;
}

// The game in its window on the X display this test runs under, started and ended as a
// person would: clicked with the mouse, closed with Escape.
class DesktopClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("BRAWN_TEST_TMP");
        dir_ = fs::path(base ? base : fs::temp_directory_path().string()) /
               ("desktop-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        trace_ = dir_ / "trace.jsonl";
    }

    void TearDown() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    void launch() {
        const char* bin = std::getenv("BRAWN_BIN");
        ASSERT_NE(bin, nullptr) << "BRAWN_BIN is not set";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run this under xvfb-run";
        const std::string data = (dir_ / "data").string();
        const std::string trace = trace_.string();
        pid_ = ::fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            // A safety net: the game ends by itself even if Escape never reaches it.
            ::execl(bin, bin, "--data-dir", data.c_str(), "--trace", trace.c_str(), "--seconds",
                    "90", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
    }

    // Waits until a trace line passes `test`: false if the game ends first, or never gets there.
    template <class Test> bool waitForTrace(Test test) {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline && running()) {
            if (traced(test)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return traced(test);
    }

    template <class Test> bool traced(Test test) const {
        const auto lines = readTrace(trace_);
        return std::any_of(lines.begin(), lines.end(), test);
    }

    bool running() {
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return pid_ > 0;
    }

    // The exit status, or -1 if the game did not end in time.
    int waitForExit() {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < deadline && running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return running() ? -1 : status_;
    }

    fs::path dir_;
    fs::path trace_;
    pid_t pid_ = -1;
    int status_ = -1;
};

TEST_F(DesktopClickTest, AClickOnTheWindowIsATapAndEscapeQuits) {
    launch();
    const auto [found, window] =
        shell("timeout 30 xdotool search --sync --onlyvisible --name '^Brawn$'");
    ASSERT_TRUE(found) << window;
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_TRUE(waitForTrace([](const nlohmann::json& l) {
        return l["type"] == "state" && l["state"] == "Play";
    })) << "the game ended with status "
        << status_;

    // In training a tap anywhere is a punch at the bag, which pays coins. The game takes taps
    // a moment after it opens, so a click that came too early is made again, as a person would.
    const auto punched = [](const nlohmann::json& l) {
        return l["type"] == "sound" && l["clip"] == "punch";
    };
    for (int attempt = 0; attempt < 20 && running() && !traced(punched); ++attempt) {
        const auto [clicked, out] = shell("xdotool mousemove --window " + id + " 270 480 click 1");
        ASSERT_TRUE(clicked) << out;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(traced(punched));
    EXPECT_TRUE(waitForTrace(
        [](const nlohmann::json& l) { return l["type"] == "store" && l["key"] == "Coins"; }));

    // The pointer is over the window, which has the keyboard with no window manager about.
    const auto [pressed, keyOut] = shell("xdotool key Escape");
    ASSERT_TRUE(pressed) << keyOut;
    EXPECT_EQ(waitForExit(), 0);
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto big = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {big(16), big(20)};
}

TEST_F(DesktopClickTest, ScreenshotsAreTakenFromARealWindowToo) {
    const char* bin = std::getenv("BRAWN_BIN");
    ASSERT_NE(bin, nullptr) << "BRAWN_BIN is not set";
    const fs::path png = dir_ / "window.png";
    const auto [ok, out] =
        shell("SDL_AUDIODRIVER=dummy " + std::string(bin) + " --data-dir " +
              (dir_ / "data").string() + " --screenshot " + png.string() + " --after 0.5");
    ASSERT_TRUE(ok) << out;
    EXPECT_EQ(pngSize(png), std::make_pair(540, 960));
    // A picture of the game compresses less than a blank one would.
    EXPECT_GT(fs::file_size(png), 20000u);
}

} // namespace
