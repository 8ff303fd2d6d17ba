#include "content/screens/screens.h"

#include <memory>

#include "content/kit/ui_kit.h"
#include "content/screens/over_power_ui.h"
#include "content/screens/play_button.h"
#include "content/screens/result_screens.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "content/screens/settings_panel.h"
#include "content/screens/tutorial_hints.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/screens/game_over_canvas.h"
#include "game/screens/home_canvas.h"
#include "game/screens/persistent_canvas.h"
#include "game/screens/play_canvas.h"
#include "game/screens/success_canvas.h"
#include "game/services/audio_manager.h"
#include "game/services/setting_screen.h"
#include "game/training/coins_script.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

constexpr Color coverColor{0.1f, 0.08f, 0.16f, 1};
constexpr int flyingCoins = 5;

// The countdown's pop-in: the number swells past full size and settles, in 0.8 s.
std::shared_ptr<const AnimationClip> appearClip() {
    return std::make_shared<AnimationClip>("Appear", 0.8f, false, [](SceneObject& object, float t) {
        const float grow = t < 0.3f ? t / 0.3f * 1.3f : 1.3f - (t - 0.3f) / 0.7f * 0.3f;
        object.transform().setLocalScale(Vec3(grow, grow, 1));
    });
}

// A coin that leaves from where its player stands and flies in an arc to the coin total,
// shrinking, and clinks as it lands: its landing calls the coin sound `clink` of `clinks`. The
// coin picture is the player's first child and is invisible at rest.
std::shared_ptr<const AnimationClip> coinFlyClip(Ref<SceneObject> target, CoinsScript& clinks,
                                                 int clink) {
    auto clip = std::make_shared<AnimationClip>(
        "CoinFly", 0.8f, false, [target](SceneObject& object, float t) {
            SceneObject& coin = object.child(0);
            const Vec3 from = object.transform().position();
            const Vec3 to = target ? target->transform().position() : from;
            const float eased = t * t;
            const float arc = 160 * std::sin(t * 3.14159f);
            coin.transform().setPosition(math::lerp(from, to, eased) + Vec3(arc, arc * 0.5f, 0));
            const float size = 1.2f - 0.5f * t;
            coin.transform().setLocalScale(Vec3(size, size, 1));
            Image& picture = *coin.getComponent<Image>();
            Color c = picture.color();
            c.a = t < 0.97f ? 1.0f : 0.0f;
            picture.setColor(c);
        });
    if (!clinks.audios.empty()) {
        const int sound = clink % static_cast<int>(clinks.audios.size());
        Ref<CoinsScript> script(clinks);
        clip->addEvent(0.75f, [script, sound](SceneObject&) {
            if (script) {
                script->PlayThisCoinSound(sound);
            }
        });
    }
    return clip;
}

HomeCanvas& buildHome(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene, "HomeCanvas", 1);
    HomeCanvas& home = canvas.addComponent<HomeCanvas>();
    // Under the top bar of settings, offline notice and coins.
    makeRoundPanel(scene, "LevelBadge", canvas, UiRect::at({0.5f, 1}, {0, -300}, {520, 110}),
                   Color{ink.r, ink.g, ink.b, 0.8f})
        .setRaycastTarget(false);
    home.levelTxt = makeText(scene, "LevelText", canvas,
                             UiRect::at({0.5f, 1}, {0, -300}, {500, 110}), "", 80, gold);
    home.blockingImg =
        makeImage(scene, "BlockingImage", canvas, UiRect::fill(), Color{0, 0, 0, 0.01f}).object();
    return home;
}

PersistentCanvas& buildPersistent(Scene& scene, UiManager& ui, SceneObject& settings) {
    // Above the result screens, so a reward is seen counting into the total.
    SceneObject& canvas = makeCanvas(scene, "PersistentCanvas", 9);
    PersistentCanvas& persistent = canvas.addComponent<PersistentCanvas>();
    // The top bar, below the status bar and camera of a phone: the coins at the right, the
    // settings at the left, and between them room for the offline notice.
    makeRoundPanel(scene, "CoinBadge", canvas, UiRect::at({1, 1}, {-192, -160}, {320, 110}),
                   Color{ink.r, ink.g, ink.b, 0.8f})
        .setRaycastTarget(false);
    // The total takes up to five characters ("99999", "2.1B"): they fit between the coin and
    // the badge's end with room to spare.
    makePicture(scene, "CoinIcon", canvas, UiRect::at({1, 1}, {-308, -160}, {72, 72}),
                coinSprite());
    persistent.coinTxt = makeText(scene, "CoinText", canvas,
                                  UiRect::at({1, 1}, {-152, -160}, {216, 100}), "", 60, gold);

    Ref<SceneObject> settingsRef(settings);
    Button& gear =
        makeRoundButton(scene, "Settings", canvas, UiRect::at({0, 1}, {100, -160}, {120, 120}), "",
                        ink, [settingsRef] { settingsRef->setActive(true); });
    makePicture(scene, "SettingsIcon", gear.object(), UiRect::at({0.5f, 0.5f}, {0, 0}, {84, 84}),
                gearSprite(), Color{0.9f, 0.9f, 0.95f, 1});

    persistent.btn = buildPlayButton(scene, canvas, ui);
    return persistent;
}

PlayCanvas& buildPlay(Scene& scene, UiManager& ui, SceneObject& coinTarget) {
    SceneObject& canvas = makeCanvas(scene, "PlayCanvas", 2, false);
    PlayCanvas& play = canvas.addComponent<PlayCanvas>();
    SceneObject& pop =
        makePanel(scene, "CountdownPop", canvas, UiRect::at({0.5f, 0.5f}, {0, 200}, {600, 400}));
    ClipPlayer& clip = pop.addComponent<ClipPlayer>();
    clip.addClip(appearClip());
    Ref<Text> countdown = makeText(scene, "CountdownText", pop, UiRect::fill(), "", 260, gold);
    outline(*countdown);
    play.scaleTxtAnims.push_back(clip);
    // The last number goes as the fight begins, so nothing stands over the fighters.
    ui.levelStartExtraCalls.addListener([countdown] {
        if (countdown) {
            countdown->setText("");
        }
    });

    // The coins fly over the result screens, toward the coin total above them, and each clinks
    // through the coin sounds as it lands.
    SceneObject& flights = makeCanvas(scene, "CoinFlightCanvas", 8);
    CoinsScript& clinks = flights.addComponent<CoinsScript>();
    for (const Ref<AudioSource>& source : ui.object().getComponent<AudioManager>()->coinSource) {
        clinks.audios.push_back(source);
    }
    for (int i = 0; i < flyingCoins; ++i) {
        const std::string name = "FlyingCoin" + std::to_string(i + 1);
        SceneObject& coin = makePanel(
            scene, name, flights, UiRect::at({0.5f, 0.5f}, {-60.0f + 30.0f * i, 260}, {10, 10}));
        passOver(makePicture(scene, name + "Picture", coin,
                             UiRect::at({0.5f, 0.5f}, {0, 0}, {90, 90}), coinSprite(),
                             Color{1, 1, 1, 0})
                     .object());
        ClipPlayer& fly = coin.addComponent<ClipPlayer>();
        fly.addClip(coinFlyClip(coinTarget, clinks, i));
        play.coinAnims.push_back(fly);
    }
    buildHandHints(scene, canvas);
    return play;
}

// The training screen's controls, and the place the Power upgrade is bought at, which the
// tutorial points at for the muscle-up step.
SceneObject& buildTrainingUi(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene, "TrainingUi", 4, false);
    makeRoundButton(scene, "Fight", canvas, UiRect::at({0.5f, 0}, {240, 170}, {420, 170}), "FIGHT",
                    red, [] { LevelManager::Instance->MoveToFight(); });
    makeRoundButton(scene, "Tattoo", canvas, UiRect::at({0.5f, 0}, {-240, 170}, {420, 170}),
                    "TATTOO", Color{0.55f, 0.3f, 0.85f, 1},
                    [] { LevelManager::Instance->MoveToTattoo(); });
    makePanel(scene, "PowerUpgradeSpot", canvas, UiRect::at({0.5f, 0}, {-240, 390}, {420, 180}));
    return canvas;
}

} // namespace

void buildScreens(Scene& scene, UiManager& ui) {
    // The tap control lies under every other screen and takes every tap that nothing above
    // it takes.
    SceneObject& tapCanvas = makeCanvas(scene, "TapCanvas", 0, false);
    Ref<UiManager> controller(ui);
    Button& tap = makeButton(scene, "TapButton", tapCanvas, UiRect::fill(), "", Color{},
                             [controller] { controller->TapTap(); });
    ui.TapInputBtn = tapCanvas;
    buildOverPowerUi(scene, makeCanvas(scene, "OverPowerCanvas", 6), ui);

    SceneObject& settings = buildSettingsPanel(scene).object();
    ui.allCanvas.home = buildHome(scene);
    ui.allCanvas.persistent = buildPersistent(scene, ui, settings);
    ui.allCanvas.playArea = buildPlay(scene, ui, *scene.findAny("CoinIcon"));
    ui.allCanvas.success = buildWinScreen(scene);
    ui.allCanvas.gameOver = buildLossScreen(scene);
    SceneObject& training = buildTrainingUi(scene);
    ui.trainingUi = training;
    ui.tattooUi = makeCanvas(scene, "TattooUi", 4, false);
    buildTutorial(scene, training,
                  {&tap.object(), training.findChild("PowerUpgradeSpot"),
                   training.findChild("Fight"), training.findChild("Tattoo")});

    SceneObject& loading = makeCanvas(scene, "LoadingCanvas", 10);
    coverBelow(makeImage(scene, "LoadingCover", loading, UiRect::fill(), coverColor).object());
    ui.allCanvas.loading = loading;

    Ref<SceneObject> play = ui.allCanvas.playArea->object();
    Ref<SceneObject> win = ui.allCanvas.success->object();
    Ref<SceneObject> loss = ui.allCanvas.gameOver->object();
    ui.beforePlay.addListener([play] { play->setActive(true); });
    ui.win.addListener([win] { win->setActive(true); });
    ui.fail.addListener([loss] { loss->setActive(true); });
}

} // namespace brawn::content
