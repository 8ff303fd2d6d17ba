#include "content/game_content.h"

#include "content/areas/areas.h"
#include "content/audio/sounds.h"
#include "content/screens/connectivity_dialog.h"
#include "content/screens/screens.h"
#include "content/screens/storage_notice.h"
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
// The training view: a little to the right of the row of targets and above it, so the
// fighter turns three quarters of his chest to the camera as he punches across the screen.
constexpr Vec3 cameraAt{1.7f, 3.4f, -7.2f};
constexpr Vec3 cameraLooksAt{-0.2f, 1.75f, 0.6f};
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
    camera.transform().setPosition(cameraAt);
    camera.transform().lookAt(cameraLooksAt);
    camera.addComponent<Camera>().fieldOfView = 50.0f;
    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<Light>().intensity = 1.1f;

    buildScreens(scene, ui);
    buildConnectivityDialog(scene);
    buildStorageNotice(scene);

    levels.trainingLevel = buildTrainingArea(scene);
    levels.tattooLevel = buildTattooArea(scene);
    for (int i = 0; i < fightLevelCount; ++i) {
        levels.AllLevelPrefabs.push_back(buildFightLevel(scene, i));
    }
}

} // namespace brawn::content
