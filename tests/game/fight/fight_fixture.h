#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

#include "support/game/game_harness.h"

namespace brawn::test {

// One frame at the harness's default rate.
inline constexpr double frame = EngineHarness::frameTime;

// Steady frame rates and an uneven device, for fights that must play the same on each.
struct FramePattern {
    const char* name;
    std::vector<double> frames;
};
inline const std::vector<FramePattern>& framePatterns() {
    static const std::vector<FramePattern> patterns{
        {"Fps10", {1.0 / 10}},
        {"Fps30", {1.0 / 30}},
        {"Fps45", {1.0 / 45}},
        {"Fps60", {1.0 / 60}},
        {"Fps90", {1.0 / 90}},
        {"Fps144", {1.0 / 144}},
        // A device that stutters: frames from 7 to 40 ms, about 45 a second.
        {"Uneven", {0.016, 0.033, 0.007, 0.025, 0.011, 0.040}},
    };
    return patterns;
}
// The slowest, the common and the fastest steady rate, and the uneven device: for the longer
// fights.
inline std::vector<FramePattern> someFramePatterns() {
    std::vector<FramePattern> some;
    for (const FramePattern& p : framePatterns()) {
        const std::string name = p.name;
        if (name == "Fps30" || name == "Fps60" || name == "Fps144" || name == "Uneven") {
            some.push_back(p);
        }
    }
    return some;
}
inline void PrintTo(const FramePattern& pattern, std::ostream* os) {
    *os << pattern.name;
}
inline std::string patternName(const ::testing::TestParamInfo<FramePattern>& info) {
    return info.param.name;
}

// Real times of taps in bursts from now: `count` taps `every` seconds apart, then a rest of
// `rest` seconds before the next burst, for `seconds`.
inline std::vector<double> bursts(int count, double every, double rest, double seconds) {
    std::vector<double> taps;
    for (double start = 0; start < seconds; start += (count - 1) * every + rest) {
        for (int i = 0; i < count && start + i * every < seconds; ++i) {
            taps.push_back(start + i * every);
        }
    }
    return taps;
}

inline PlayerScript& fighterOf(GameHarness& game) {
    return *game.scene().findFirst<PlayerScript>();
}
inline double realNowOf(GameHarness& game) {
    return game.engine().time().realtimeSinceStartup();
}

// Loads the fight at displayed `level` from training and stops in the countdown, with the
// fighter set up. Levels past the list of fight levels reuse its areas.
inline void openFightIn(GameHarness& game, int level) {
    game.frames(2);
    const int areas = static_cast<int>(LevelManager::Instance->AllLevelPrefabs.size());
    game.prefs().setInt(keys::LvlDisplay, level);
    game.prefs().setInt(keys::Level, (level - 1) % areas);
    game.click("Fight");
    // The fight loads within a few frames, however long they are.
    ASSERT_TRUE(game.runUntil(
        [&] {
            const Ref<SceneObject>& area = LevelManager::Instance->ThisLevel;
            return area && area->name() == LevelManager::FightLevelName(level);
        },
        1.0));
    ASSERT_EQ(UiManager::Instance->StateOfGame(), GameState::BeforePlay);
}
// ... and on to the first frame of play, in which the opponent's push starts.
inline void enterFightIn(GameHarness& game, int level) {
    openFightIn(game, level);
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 4.0));
    game.frames(1);
}

// Plays on from now with a tap at each of the real times `taps` (seconds from now; a tap lands
// between the first two frames at or past its time, as a finger's does) until the fight is
// decided. Returns the real seconds to the decision, or nothing if it was not decided within
// `seconds`.
inline std::optional<double> playUntilDecided(GameHarness& game, const std::vector<double>& taps,
                                              double seconds) {
    const double start = realNowOf(game);
    std::size_t next = 0;
    while (!fighterOf(game).IsResult) {
        const double now = realNowOf(game) - start;
        if (now >= seconds) {
            return std::nullopt;
        }
        for (; next < taps.size() && taps[next] <= now + 1e-9; ++next) {
            game.click("TapButton");
        }
        game.harness().frame();
    }
    return realNowOf(game) - start;
}

// The whole game, opened at a fight level, with small helpers to tap and to move time.
class FightFixture : public ::testing::Test {
protected:
    GameHarness game;

    PlayerScript& fighter() { return fighterOf(game); }
    Time& clock() { return game.engine().time(); }
    double realNow() { return realNowOf(game); }
    double gameNow() { return clock().time(); }
    GameState state() { return UiManager::Instance->StateOfGame(); }

    void openFight(int level = 1) { openFightIn(game, level); }
    void enterFight(int level = 1) { enterFightIn(game, level); }

    // One tap on the tap control, between two frames.
    void tap() { game.click("TapButton"); }

    // Frames of the harness's frame times, or all of `frameTime`, for `seconds` of real time.
    void runFor(double seconds) {
        const double end = realNow() + seconds - 1e-9;
        while (realNow() < end) {
            game.harness().frame();
        }
    }
    void runFor(double seconds, double frameTime) {
        const double end = realNow() + seconds - 1e-9;
        while (realNow() < end) {
            game.harness().frame(frameTime);
        }
    }
    // Frames until `done` holds; false if it did not within `seconds` of real time.
    bool runUntil(const std::function<bool()>& done, double seconds,
                  std::optional<double> frameTime = std::nullopt) {
        const double end = realNow() + seconds;
        while (!done()) {
            if (realNow() >= end) {
                return false;
            }
            if (frameTime) {
                game.harness().frame(*frameTime);
            } else {
                game.harness().frame();
            }
        }
        return true;
    }

    // The fighter's settings as a newly added component has them, which the rules are
    // written against (the scene tunes the costs, gains, delays and rates), and a point a tap,
    // so that the taps of a test never decide the fight.
    void useComponentDefaults() {
        fighter().pointIncAmount = 1;
        fighter().staminaDecAmount = 10;
        fighter().powerIncAmount = 10;
        fighter().timeToRefill = 1;
        fighter().refillSpeed = 10;
    }
};

} // namespace brawn::test
