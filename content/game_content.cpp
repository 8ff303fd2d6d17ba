#include "content/game_content.h"

#include "content/areas/areas.h"
#include "content/audio/sounds.h"
#include "content/screens/connectivity_dialog.h"
#include "content/screens/screens.h"
#include "game/flow/game_session_counter.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/screens/tutorial.h"
#include "game/services/audio_manager.h"
#include "game/services/game_analytics_manager.h"
#include "game/services/vibration_controller.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace brawn::content {

namespace {
// The pause between a decided fight's result and its result screen.
constexpr float resultDelay = 1.0f;
} // namespace

void buildScene(Scene& scene) {
    scene.createObject("GameSession").addComponent<GameSessionCounter>();

    SceneObject& game = scene.createObject("Game");
    UiManager& ui = game.addComponent<UiManager>(GameState::Splash, resultDelay);
    LevelManager& levels = game.addComponent<LevelManager>();
    AudioManager& audio = game.addComponent<AudioManager>();
    game.addComponent<VibrationController>();
    game.addComponent<GameAnalyticsManager>();
    buildSounds(scene, audio);

    SceneObject& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 3.2f, -7.5f});
    camera.transform().setEulerAngles({12, 0, 0});
    camera.addComponent<Camera>().fieldOfView = 50.0f;
    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<Light>().intensity = 1.1f;

    buildScreens(scene, ui);
    buildConnectivityDialog(scene);

    levels.trainingLevel = buildTrainingArea(scene);
    levels.tattooLevel = buildTattooArea(scene);
    for (int i = 0; i < fightLevelCount; ++i) {
        levels.AllLevelPrefabs.push_back(buildFightLevel(scene, i));
    }
}

} // namespace brawn::content
