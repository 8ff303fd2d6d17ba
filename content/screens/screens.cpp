#include "content/screens/screens.h"

#include <memory>

#include "content/kit/ui_kit.h"
#include "content/screens/over_power_ui.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/screens/home_canvas.h"
#include "game/screens/persistent_canvas.h"
#include "game/screens/play_canvas.h"
#include "platform/animation/clip_player.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Color gold{1.0f, 0.82f, 0.2f, 1};
constexpr Color ink{0.08f, 0.07f, 0.12f, 1};
constexpr Color coverColor{0.1f, 0.08f, 0.16f, 1};

// The countdown's pop-in: the number swells past full size and settles, in 0.8 s.
std::shared_ptr<const AnimationClip> appearClip() {
    return std::make_shared<AnimationClip>("Appear", 0.8f, false, [](SceneObject& object, float t) {
        const float grow = t < 0.3f ? t / 0.3f * 1.3f : 1.3f - (t - 0.3f) / 0.7f * 0.3f;
        object.transform().setLocalScale(Vec3(grow, grow, 1));
    });
}

HomeCanvas& buildHome(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene, "HomeCanvas", 1);
    HomeCanvas& home = canvas.addComponent<HomeCanvas>();
    home.levelTxt = makeText(scene, "LevelText", canvas,
                             UiRect::at({0.5f, 1}, {0, -220}, {900, 120}), "", 80, gold);
    home.blockingImg =
        makeImage(scene, "BlockingImage", canvas, UiRect::fill(), Color{0, 0, 0, 0.01f}).object();
    return home;
}

PlayCanvas& buildPlay(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene, "PlayCanvas", 2, false);
    PlayCanvas& play = canvas.addComponent<PlayCanvas>();
    SceneObject& pop =
        makePanel(scene, "CountdownPop", canvas, UiRect::at({0.5f, 0.5f}, {0, 200}, {600, 400}));
    ClipPlayer& clip = pop.addComponent<ClipPlayer>();
    clip.addClip(appearClip());
    makeText(scene, "CountdownText", pop, UiRect::fill(), "", 260, gold);
    play.scaleTxtAnims.push_back(clip);
    return play;
}

PersistentCanvas& buildPersistent(Scene& scene, UiManager& ui) {
    SceneObject& canvas = makeCanvas(scene, "PersistentCanvas", 5);
    PersistentCanvas& persistent = canvas.addComponent<PersistentCanvas>();
    makeImage(scene, "CoinBadge", canvas, UiRect::at({1, 1}, {-200, -90}, {320, 110}), ink);
    persistent.coinTxt = makeText(scene, "CoinText", canvas,
                                  UiRect::at({1, 1}, {-200, -90}, {300, 100}), "", 64, gold);
    Ref<UiManager> controller(ui);
    persistent.btn =
        makeButton(scene, "PlayButton", canvas, UiRect::at({0.5f, 0}, {0, 200}, {10, 10}), "",
                   Color{}, [controller] { controller->Play(); });
    return persistent;
}

SceneObject& buildResultPanel(Scene& scene, const std::string& name, const std::string& title,
                              Color color) {
    SceneObject& canvas = makeCanvas(scene, name, 3, false);
    makeImage(scene, name + "Backdrop", canvas, UiRect::fill(), Color{0, 0, 0, 0.6f});
    makeText(scene, name + "Title", canvas, UiRect::at({0.5f, 0.5f}, {0, 300}, {1000, 200}), title,
             140, color);
    return canvas;
}

SceneObject& buildTrainingUi(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene, "TrainingUi", 4, false);
    makeButton(scene, "Fight", canvas, UiRect::at({0.5f, 0}, {220, 260}, {380, 160}), "FIGHT",
               Color{0.85f, 0.2f, 0.2f, 1}, [] { LevelManager::Instance->MoveToFight(); });
    makeButton(scene, "Tattoo", canvas, UiRect::at({0.5f, 0}, {-220, 260}, {380, 160}), "TATTOO",
               Color{0.3f, 0.3f, 0.8f, 1}, [] { LevelManager::Instance->MoveToTattoo(); });
    return canvas;
}

} // namespace

void buildScreens(Scene& scene, UiManager& ui) {
    // The tap control lies under every other screen and takes every tap that nothing above
    // it takes.
    SceneObject& tapCanvas = makeCanvas(scene, "TapCanvas", 0, false);
    Ref<UiManager> controller(ui);
    makeButton(scene, "TapButton", tapCanvas, UiRect::fill(), "", Color{},
               [controller] { controller->TapTap(); });
    ui.TapInputBtn = tapCanvas;
    buildOverPowerUi(scene, makeCanvas(scene, "OverPowerCanvas", 6), ui);

    ui.allCanvas.home = buildHome(scene);
    ui.allCanvas.playArea = buildPlay(scene);
    ui.allCanvas.persistent = buildPersistent(scene, ui);
    SceneObject& win = buildResultPanel(scene, "WinCanvas", "YOU WIN!", gold);
    SceneObject& loss =
        buildResultPanel(scene, "LossCanvas", "YOU LOSE", Color{0.9f, 0.3f, 0.3f, 1});
    ui.trainingUi = buildTrainingUi(scene);
    ui.tattooUi = makeCanvas(scene, "TattooUi", 4, false);

    SceneObject& loading = makeCanvas(scene, "LoadingCanvas", 10);
    makeImage(scene, "LoadingCover", loading, UiRect::fill(), coverColor);
    ui.allCanvas.loading = loading;

    Ref<SceneObject> play = ui.allCanvas.playArea->object();
    Ref<SceneObject> winRef = win;
    Ref<SceneObject> lossRef = loss;
    ui.beforePlay.addListener([play] { play->setActive(true); });
    ui.win.addListener([winRef] { winRef->setActive(true); });
    ui.fail.addListener([lossRef] { lossRef->setActive(true); });
}

} // namespace brawn::content
