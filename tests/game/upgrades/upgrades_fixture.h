#pragma once

#include <string>

#include <gtest/gtest.h>

#include "game/camera/camera_system.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/training/training_objects.h"
#include "game/upgrades/change_player_data.h"
#include "game/upgrades/upgrade_system.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include "support/game/game_harness.h"

namespace brawn::test {

// The whole game, opened in training, with the pieces the upgrades and the roster work on.
class UpgradesFixture : public ::testing::Test {
protected:
    GameHarness game;

    // Every hit logs a line for the developer; the tests keep standard error for faults.
    UpgradesFixture() { Log::setQuiet(true); }
    ~UpgradesFixture() override { Log::setQuiet(false); }

    // Runs until the training area and everything in it have had their first frames.
    void open() { game.frames(3); }
    void relaunch() {
        game.relaunch();
        open();
    }

    UpgradeSystem& upgrades() { return *LevelManager::Instance->getComponent<UpgradeSystem>(); }
    ChangePlayerData& roster() { return *game.scene().findFirst<ChangePlayerData>(); }
    PlayerScript& fighter() { return *game.scene().findFirst<PlayerScript>(); }
    CameraSystem& camera() { return *game.scene().findFirst<CameraSystem>(); }
    TrainingObjects& training() { return *game.scene().findFirst<TrainingObjects>(); }
    SceneObject& shownTarget() {
        return *training().trainingObjs.at(static_cast<std::size_t>(training().trainObjectNo));
    }
    SceneObject& object(const std::string& name) { return *game.scene().findAny(name); }
    Button& button(const std::string& name) { return *object(name).getComponent<Button>(); }
    Text& label(const std::string& name) { return *object(name).getComponent<Text>(); }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }

    void setCoins(int coins) { game.prefs().setInt(keys::Coins, coins); }
    int coins() { return UiManager::TotalCoins(); }
    int stored(const std::string& key) { return game.prefs().getInt(key, -1); }
    double realNow() { return game.engine().time().realtimeSinceStartup(); }
    // Waits out a muscle-up that is under way.
    void finishMuscleUp() {
        ASSERT_TRUE(game.runUntil([&] { return !shown("MuscleUpUi"); }, 9));
    }
};

} // namespace brawn::test
