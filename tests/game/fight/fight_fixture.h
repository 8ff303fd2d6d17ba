#pragma once

#include <functional>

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

// The whole game, opened at a fight level, with small helpers to tap and to move time at a
// chosen frame length.
class FightFixture : public ::testing::Test {
protected:
    GameHarness game;

    PlayerScript& fighter() { return *game.scene().findFirst<PlayerScript>(); }
    Time& clock() { return game.engine().time(); }
    double realNow() { return clock().realtimeSinceStartup(); }
    double gameNow() { return clock().time(); }
    GameState state() { return UiManager::Instance->StateOfGame(); }

    // Loads the fight at displayed `level` from training and stops in the countdown, with the
    // fighter set up.
    void openFight(int level = 1) {
        game.prefs().setInt(keys::LvlDisplay, level);
        game.prefs().setInt(keys::Level, level - 1);
        game.frames(2);
        game.click("Fight");
        game.run(0.1);
        ASSERT_EQ(LevelManager::Instance->ThisLevel->name(), LevelManager::FightLevelName(level));
        ASSERT_EQ(state(), GameState::BeforePlay);
    }
    // ... and on to the first frame of play, in which the opponent's push starts.
    void enterFight(int level = 1) {
        openFight(level);
        ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 4.0));
        game.frames(1);
    }

    // One tap on the tap control, between two frames.
    void tap() { game.click("TapButton"); }

    void runFor(double seconds, double frameTime = EngineHarness::frameTime) {
        const double end = realNow() + seconds - 1e-9;
        while (realNow() < end) {
            game.harness().frame(frameTime);
        }
    }
    // Frames until `done` holds; false if it did not within `seconds` of real time.
    bool runUntil(const std::function<bool()>& done, double seconds,
                  double frameTime = EngineHarness::frameTime) {
        const double end = realNow() + seconds;
        while (!done()) {
            if (realNow() >= end) {
                return false;
            }
            game.harness().frame(frameTime);
        }
        return true;
    }

    // The fighter's settings as a newly added component has them, which the rules are
    // written against (the scene tunes the delays and rates).
    void useComponentDefaults() {
        fighter().timeToRefill = 1;
        fighter().refillSpeed = 10;
    }
};

} // namespace brawn::test
