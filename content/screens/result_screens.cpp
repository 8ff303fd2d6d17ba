#include "content/screens/result_screens.h"

#include "content/screens/result_fighter.h"
#include "content/screens/screen_art.h"
#include "content/screens/screen_parts.h"
#include "game/common/extensions.h"
#include "game/fight/animation_states_holder.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/screens/game_over_canvas.h"
#include "game/screens/play_canvas.h"
#include "game/screens/success_canvas.h"
#include "platform/animation/clip_player.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/press_hold_on_close.h"
#include "platform/ui/text.h"

namespace brawn::content {

namespace {

// What a win pays as the fighter's win sequence ends; the screen shows it.
constexpr int winReward = 100;

constexpr int resultSortOrder = 7;
constexpr Color backdrop{0.02f, 0.02f, 0.05f, 0.72f};
constexpr Color panel{0.16f, 0.13f, 0.26f, 0.97f};

// The backdrop takes every touch, so nothing under a result screen is pressed by mistake.
SceneObject& resultRoot(Scene& scene, const std::string& name, const std::string& title,
                        Color titleColor) {
    SceneObject& canvas = makeCanvas(scene, name, resultSortOrder, false);
    // Its buttons reload the game: a doubled tap must not land on the next screen.
    canvas.addComponent<PressHoldOnClose>();
    coverBelow(makeImage(scene, name + "Backdrop", canvas, UiRect::fill(), backdrop).object());
    // Its controls keep below the band where the storage notice may show.
    makeRoundPanel(scene, name + "Panel", canvas, UiRect::at({0.5f, 0.5f}, {0, -50}, {920, 1380}),
                   panel);
    makeText(scene, name + "Title", canvas, UiRect::at({0.5f, 0.5f}, {0, 500}, {880, 180}), title,
             150, titleColor);
    return canvas;
}

// A burst of confetti over the arena when the win screen opens.
ParticleEffect& confetti(Scene& scene) {
    SceneObject& object = scene.createObject("Confetti");
    object.transform().setPosition({0, 3.5f, 0});
    object.transform().setRotation(math::lookRotation(math::up, math::forward));
    ParticleEffect& effect = object.addComponent<ParticleEffect>();
    effect.playOnActivate = false;
    effect.duration = 1.2f;
    effect.burstCount = 90;
    effect.rate = 40;
    effect.startColor = gold;
    effect.startSize = 0.14f;
    effect.startLifetime = 2.2f;
    effect.startSpeed = 6;
    effect.gravityModifier = 0.35f;
    effect.spreadAngle = 50;
    effect.shapeRadius = 0.4f;
    effect.randomSeed = 41;
    return effect;
}

// As the win screen opens the reward's coins fly one after another from its badge to the coin
// total, and the total's label counts up to the new total as they land. They only show the
// reward: the win paid it as the fight was decided, and the label waited for them.
class RewardCoinFlight : public Component {
public:
    Ref<SceneObject> from;

protected:
    void onActivated() override {
        startSequence(fly());
        startSequence(countUp());
    }

private:
    static constexpr double coinGap = 0.12;

    static const std::vector<Ref<ClipPlayer>>& coins() {
        return UiManager::Instance->allCanvas.playArea->coinAnims;
    }

    Sequence fly() {
        const std::size_t count = coins().size();
        for (std::size_t i = 0; i < count && from; ++i) {
            Extensions::PlayRealAnim(coins(), from->transform().position());
            co_await wait::realSeconds(coinGap);
        }
    }

    // From the first coin's landing to the last's.
    Sequence countUp() {
        const std::size_t count = coins().size();
        if (count > 0 && coins()[0]->defaultClip()) {
            co_await wait::realSeconds(coins()[0]->defaultClip()->length());
        }
        const double landing = coinGap * static_cast<double>(count > 0 ? count - 1 : 0);
        UiManager::Instance->SetCoinTextPlayArea(UiManager::TotalCoins(),
                                                 static_cast<float>(landing));
    }
};

// Leaves the loss screen: a reload with neither mode flag set plays the same level again; with
// the training flag it opens training.
void reloadInto(bool training) {
    LevelManager::moveToTraining = training;
    LevelManager::moveToTattoo = false;
    Ref<UiManager> ui = UiManager::Instance;
    Extensions::Wait(*ui, 0.02f, [ui] { ui->RestartGame(); });
}

} // namespace

SuccessCanvas& buildWinScreen(Scene& scene) {
    SceneObject& canvas = resultRoot(scene, "WinCanvas", "YOU WIN!", gold);
    SuccessCanvas& win = canvas.addComponent<SuccessCanvas>();
    win.thisCanvas = *canvas.getComponent<Canvas>();
    win.finalCoins = winReward;
    win.animPlayerWin =
        buildResultFighter(scene, canvas, UiRect::at({0.5f, 0.5f}, {0, 160}, {400, 440}));

    makeText(scene, "RewardCaption", canvas, UiRect::at({0.5f, 0.5f}, {0, -110}, {700, 70}),
             "REWARD", 56, Color{0.85f, 0.82f, 0.95f, 1});
    makeRoundPanel(scene, "RewardBadge", canvas, UiRect::at({0.5f, 0.5f}, {0, -210}, {440, 120}),
                   ink);
    SceneObject& rewardCoin =
        makePicture(scene, "RewardCoin", canvas, UiRect::at({0.5f, 0.5f}, {-130, -210}, {96, 96}),
                    coinSprite())
            .object();
    canvas.addComponent<RewardCoinFlight>().from = rewardCoin;
    win.countAdding = makeText(scene, "RewardText", canvas,
                               UiRect::at({0.5f, 0.5f}, {40, -210}, {260, 110}), "", 80, gold);

    Ref<SuccessCanvas> self(win);
    win.originalBtn =
        makeRoundButton(scene, "Continue", canvas, UiRect::at({0.5f, 0.5f}, {0, -600}, {640, 170}),
                        "CONTINUE", green, [self] { self->MoveToNextLevel(); });
    win.celebrationParticle = confetti(scene);
    return win;
}

GameOverCanvas& buildLossScreen(Scene& scene) {
    SceneObject& canvas = resultRoot(scene, "LossCanvas", "YOU LOSE", Color{1.0f, 0.4f, 0.36f, 1});
    GameOverCanvas& loss = canvas.addComponent<GameOverCanvas>();
    loss.animPlayerWin =
        buildResultFighter(scene, canvas, UiRect::at({0.5f, 0.5f}, {0, 140}, {400, 440}));
    makeText(scene, "LossHint", canvas, UiRect::at({0.5f, 0.5f}, {0, -115}, {820, 80}),
             "Tap in bursts to out-push him!", 44, Color{0.85f, 0.82f, 0.95f, 1});
    makeRoundButton(scene, "Retry", canvas, UiRect::at({0.5f, 0.5f}, {0, -240}, {640, 160}),
                    "RETRY", Color{0.95f, 0.55f, 0.15f, 1}, [] { reloadInto(false); });
    makeRoundButton(scene, "Home", canvas, UiRect::at({0.5f, 0.5f}, {0, -580}, {640, 130}), "HOME",
                    blue, [] { reloadInto(true); });
    return loss;
}

} // namespace brawn::content
