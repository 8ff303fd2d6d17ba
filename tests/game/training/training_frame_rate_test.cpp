#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "game/flow/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"

#include "support/game/game_harness.h"
#include "training_fixture.h"

namespace brawn {
namespace {

using test::GameHarness;

// Steady rates from a struggling phone to a fast screen, a stuttering device and one whose
// frames alternate between a hitch and almost nothing.
struct FramePattern {
    const char* name;
    std::vector<double> frames;
};
void PrintTo(const FramePattern& pattern, std::ostream* os) {
    *os << pattern.name;
}

const FramePattern patterns[] = {
    {"Fps5", {1.0 / 5}},       {"Fps10", {1.0 / 10}},
    {"Fps30", {1.0 / 30}},     {"Fps60", {1.0 / 60}},
    {"Fps144", {1.0 / 144}},   {"Uneven", {0.016, 0.033, 0.007, 0.025, 0.011, 0.040}},
    {"Hitches", {0.2, 0.001}},
};

// What ten taps `every` seconds apart did: the taps the fighter took (each costs stamina) and
// the punches that paid.
struct Burst {
    int taken = 0;
    int paid = 0;
};

// Ten taps on a rested fighter, each between the first two frames at or past its time, as a
// finger's lands.
Burst tapTen(GameHarness& game, double every) {
    game.relaunch();
    game.run(2.0);
    PlayerScript& fighter = *game.scene().find("TrainingFighter")->getComponent<PlayerScript>();
    const TrainingObjects& training = *game.scene().findFirst<TrainingObjects>();
    const int reward =
        PunchTarget::of(*training.trainingObjs.at(static_cast<std::size_t>(training.trainObjectNo)))
            ->moneyReward;
    const int coins = UiManager::TotalCoins();
    const float stamina = fighter.staminaAmount;
    const double start = game.engine().time().realtimeSinceStartup();
    for (int tap = 0; tap < 10;) {
        const double now = game.engine().time().realtimeSinceStartup() - start;
        for (; tap < 10 && tap * every <= now + 1e-9; ++tap) {
            game.click("TapButton");
        }
        game.harness().frame();
    }
    game.run(0.5);
    Burst burst;
    // Read before the refill, which waits a second after the last tap taken.
    burst.taken =
        static_cast<int>(std::lround((stamina - fighter.staminaAmount) / fighter.staminaDecAmount));
    burst.paid = (UiManager::TotalCoins() - coins) / reward;
    return burst;
}

class TrainingFrameRateTest : public ::testing::TestWithParam<FramePattern> {
protected:
    TrainingFrameRateTest() { Log::setQuiet(true); }
    ~TrainingFrameRateTest() override { Log::setQuiet(false); }
};

// Mashing works: every tap the fighter answers with a punch pays, and a tap that comes before
// the punch it follows could land is not taken and costs nothing. Taps at least a frame apart
// are all taken.
TEST_P(TrainingFrameRateTest, EveryTapTakenLandsAPunchThatPays) {
    const std::vector<double>& frames = GetParam().frames;
    const double longest = *std::max_element(frames.begin(), frames.end());
    GameHarness game;
    game.setFrameTimes(frames);
    for (const double every : {0.05, 0.08, 0.1, 0.12, 0.3}) {
        SCOPED_TRACE(every);
        const Burst burst = tapTen(game, every);
        EXPECT_EQ(burst.paid, burst.taken);
        if (every >= longest) {
            EXPECT_EQ(burst.taken, 10);
        } else {
            EXPECT_GE(burst.taken, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TrainingFrameRateTest, ::testing::ValuesIn(patterns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brawn
