#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "picture.h"

namespace brawn::test {
namespace {

namespace fs = std::filesystem;

// Into the first fight, then tapping in bursts with rests between, as a player wins it.
std::string fightScript() {
    std::ostringstream s;
    s << "wait 1\nclick Fight\nwait 3.2\n";
    for (int i = 0; i < 12; ++i) {
        s << "tap 10 every 0.08\nwait 1.6\n";
    }
    return s.str();
}

// The real program taking a screenshot on the offscreen driver, with its trace.
class GameScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("BRAWN_TEST_TMP");
        dir_ = fs::path(base ? base : fs::temp_directory_path().string()) /
               ("screenshots-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }

    struct Shot {
        int status = -1;
        std::string output;
        Picture picture;
        std::vector<nlohmann::json> trace;

        // The last game state the trace saw.
        std::string lastState() const {
            std::string state;
            for (const auto& line : trace) {
                if (line["type"] == "state") {
                    state = line["state"];
                }
            }
            return state;
        }
    };

    Shot take(const std::string& name, double after, const std::string& script = {}) {
        const char* bin = std::getenv("BRAWN_BIN");
        Shot shot;
        if (!bin) {
            ADD_FAILURE() << "BRAWN_BIN is not set";
            return shot;
        }
        const fs::path png = dir_ / (name + ".png");
        const fs::path trace = dir_ / (name + ".trace");
        const fs::path data = dir_ / (name + "-data");
        fs::remove_all(data);
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " +
                              std::string(bin) + " --data-dir " + data.string() + " --screenshot " +
                              png.string() + " --after " + std::to_string(after) + " --trace " +
                              trace.string();
        if (!script.empty()) {
            const fs::path file = dir_ / (name + ".script");
            std::ofstream(file) << script;
            command += " --script " + file.string();
        }
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
            shot.output.append(buffer.data(), n);
        }
        const int raw = pclose(pipe);
        shot.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        shot.picture = Picture::load(png);
        std::ifstream lines(trace);
        for (std::string line; std::getline(lines, line);) {
            shot.trace.push_back(nlohmann::json::parse(line));
        }
        return shot;
    }

    fs::path dir_;
};

// A picture with something in it: many colours, not one fill.
void expectNotBlank(const Picture& p) {
    std::set<int> colours;
    for (int y = 0; y < p.height; y += 4) {
        for (int x = 0; x < p.width; x += 4) {
            const Color c = p.at(x, y);
            colours.insert(static_cast<int>(c.r * 15) * 256 + static_cast<int>(c.g * 15) * 16 +
                           static_cast<int>(c.b * 15));
        }
    }
    EXPECT_GT(colours.size(), 40u);
}

// Counts the pixels of a region (fractions of the picture) that pass `test`.
template <class Test>
int countIn(const Picture& p, float x0, float y0, float x1, float y1, Test test) {
    int n = 0;
    for (int y = static_cast<int>(y0 * p.height); y < static_cast<int>(y1 * p.height); ++y) {
        for (int x = static_cast<int>(x0 * p.width); x < static_cast<int>(x1 * p.width); ++x) {
            n += test(p.at(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// The coin count in the top right corner: gold digits on a dark badge.
void expectCoinLabel(const Picture& p) {
    const int gold = countIn(p, 0.6f, 0, 1, 0.1f,
                             [](Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.4f; });
    const int dark = countIn(p, 0.6f, 0, 1, 0.1f,
                             [](Color c) { return c.r < 0.25f && c.g < 0.25f && c.b < 0.3f; });
    EXPECT_GT(gold, 300);
    EXPECT_GT(dark, 1000);
}

// The fighters and their props are strongly coloured; the arena, the sky and the panels over
// them are greys and dull blues.
void expectFightersInTheMiddle(const Picture& p) {
    const int colourful = countIn(p, 0, 0.35f, 1, 0.75f, [](Color c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f;
    });
    EXPECT_GT(colourful, 5000);
}

// How many pixels of the middle of the picture differ between two pictures.
int changedInTheMiddle(const Picture& a, const Picture& b) {
    int n = 0;
    for (int y = a.height / 3; y < a.height * 3 / 4; y += 2) {
        for (int x = 0; x < a.width; x += 2) {
            n += difference(a.at(x, y), b.at(x, y)) > 0.1f ? 1 : 0;
        }
    }
    return n;
}

TEST_F(GameScreenshotTest, TrainingAFightAndTheWinScreenAreDrawn) {
    const Shot training = take("training", 2);
    const Shot fight = take("fight", 6, fightScript());
    const Shot win = take("win", 11, fightScript());

    for (const Shot* shot : {&training, &fight, &win}) {
        ASSERT_EQ(shot->status, 0) << shot->output;
        ASSERT_EQ(shot->picture.width, 540);
        ASSERT_EQ(shot->picture.height, 960);
        expectNotBlank(shot->picture);
        expectCoinLabel(shot->picture);
    }
    expectFightersInTheMiddle(training.picture);
    expectFightersInTheMiddle(fight.picture);
    EXPECT_EQ(training.lastState(), "Play");
    EXPECT_EQ(fight.lastState(), "Play");
    EXPECT_EQ(win.lastState(), "Win");
    // Fighters in another place, then the result screen over the fight.
    const int middle = (540 / 2) * (960 * 5 / 12 / 2);
    EXPECT_GT(changedInTheMiddle(training.picture, fight.picture), middle / 5);
    EXPECT_GT(changedInTheMiddle(fight.picture, win.picture), middle / 5);
}

} // namespace
} // namespace brawn::test
