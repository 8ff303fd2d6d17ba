#include "app/runner/autoplay.h"

#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/tattoo/tatto_setup.h"
#include "game/tattoo/tattoo_level_main.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace brawn::app {

namespace {
// How long the bot trains before it leaves for the fight or the tattoo shop.
constexpr double trainingSeconds = 12.0;
// Ten taps a second in a fight, as a person mashes the screen.
constexpr double tapSpacing = 0.1;
// The stamina bar reads full to the eye a hair before its end.
constexpr float fullBar = 0.995f;
// A person reads a result screen before pressing on.
constexpr double readingTime = 1.0;
// Refused tattoo drawings the bot traces again before it gives up on the shop.
constexpr int tattooTriesBeforeLeaving = 3;
} // namespace

Autoplay::Autoplay(Engine& engine) : engine_(engine), lastProgress_(now()) {}

double Autoplay::idleSeconds() const {
    return now() - lastProgress_;
}

void Autoplay::noteProgress(int& counter) {
    ++counter;
    lastProgress_ = now();
}

double Autoplay::now() const {
    return engine_.time().realtimeSinceStartup();
}

void Autoplay::tapNow() {
    Input& input = engine_.input();
    input.setMousePosition({engine_.screen().width * 0.5f, engine_.screen().height * 0.5f});
    input.setMouseButton(0, true);
    finger_ = Finger::Down;
}

bool Autoplay::clickIfShown(const std::string& name) {
    SceneObject* object = engine_.scene().find(name);
    Button* button = object ? object->getComponent<Button>() : nullptr;
    if (!button || !button->isInteractable()) {
        return false;
    }
    button->invokeClick();
    return true;
}

bool Autoplay::buy(const std::string& name) {
    const int coins = UiManager::TotalCoins();
    if (!clickIfShown(name) || UiManager::TotalCoins() >= coins) {
        return false;
    }
    noteProgress(progress_.purchases);
    return true;
}

void Autoplay::watchGame() {
    if (engine_.scene().loadCount() != load_) {
        load_ = engine_.scene().loadCount();
        trainingSince_ = -1;
        resultSeen_ = false;
        barBeforeTap_.reset();
        resting_ = false;
        noteProgress(progress_.loads);
        if (LevelManager::Instance->ThisLevel->name() == "Tattoo") {
            ++progress_.tattoos;
        }
    }
    const GameState state = UiManager::Instance->StateOfGame();
    if (!resultSeen_ && (state == GameState::Win || state == GameState::Loss)) {
        resultSeen_ = true;
        noteProgress(state == GameState::Win ? progress_.fightsWon : progress_.fightsLost);
    }
}

void Autoplay::step() {
    if (finger_ == Finger::Down) {
        engine_.input().setMouseButton(0, false);
        finger_ = Finger::Up;
        return;
    }
    if (now() < nextAction_ || !UiManager::Instance || !LevelManager::Instance ||
        !LevelManager::Instance->ThisLevel) {
        return;
    }
    watchGame();
    const GameState state = UiManager::Instance->StateOfGame();
    if (state == GameState::Win || state == GameState::Loss) {
        nextAction_ = now() + readingTime;
        if (clickIfShown("Continue")) {
            lossesInARow_ = 0;
        } else if (lossesInARow_ < 2 && clickIfShown("Retry")) {
            ++lossesInARow_;
        } else if (clickIfShown("Home")) {
            lossesInARow_ = 0;
        }
        return;
    }
    if (state != GameState::Play || playTattoo()) {
        return;
    }
    const std::string& area = LevelManager::Instance->ThisLevel->name();
    if (area == "Training") {
        playTraining();
    } else if (area.rfind("LEVEL_", 0) == 0) {
        trainingSince_ = -1;
        playFight();
    }
}

void Autoplay::playTraining() {
    if (trainingSince_ < 0) {
        trainingSince_ = now();
    }
    if (now() - trainingSince_ < trainingSeconds) {
        tapNow();
        nextAction_ = now() + 0.15;
        return;
    }
    // Spend the coins before leaving: stamina first, since a fight is lost on an empty tank.
    if (buy("StaminaUpgrade") || buy("PowerUpgrade")) {
        nextAction_ = now() + readingTime;
        return;
    }
    // Every third time the bot leaves for the tattoo shop. While the training screen is away (a
    // muscle-up shot hides it) it waits, as a person would, rather than skip the shop.
    nextAction_ = now() + readingTime;
    const bool tattooTurn = (visits_ + 1) % 3 == 0;
    if (tattooTurn ? clickIfShown("Tattoo") : clickIfShown("Fight")) {
        ++visits_;
        trainingSince_ = -1;
    }
}

bool Autoplay::playTattoo() {
    // While an applied tattoo goes on the body the bot watches, as a person would.
    const TattooLevelMain* shop = engine_.scene().findFirst<TattooLevelMain>();
    if (shop && shop->isTattooDrawn) {
        return true;
    }
    TattoSetup* setup = engine_.scene().findFirst<TattoSetup>();
    if (!setup || !setup->recognizer || !setup->recognizer->isActiveAndEnabled()) {
        drawing_.reset();
        return false;
    }
    DrawingSurface& surface = *setup->recognizer;
    if (drawing_ && surface_.get() == &surface) {
        if (!drawing_->step(surface)) {
            drawing_.reset();
            // Done tracing: ask for the verdict, and read it a moment later.
            clickIfShown("TattooDone");
            nextAction_ = now() + readingTime;
        }
        return true;
    }
    // An accepted drawing is applied; a refused one is wiped and traced again, and after a few
    // tries the bot leaves the shop, as a person would.
    if (clickIfShown("ApplyTattoo")) {
        tattooTries_ = 0;
        return true;
    }
    if (clickIfShown("ClearDrawing") && ++tattooTries_ >= tattooTriesBeforeLeaving) {
        tattooTries_ = 0;
        clickIfShown("BackToTraining");
        return true;
    }
    // The set-up moves its index past the tattoo it shows.
    const int shown = setup->tattoIndex - 1;
    const auto& patterns = surface.recognizer().patterns();
    if (shown < 0 || shown >= static_cast<int>(patterns.size())) {
        return false;
    }
    surface_ = surface;
    drawing_.emplace(engine_, patterns[static_cast<std::size_t>(shown)], true);
    return true;
}

void Autoplay::playFight() {
    const auto& fighters = UiManager::Instance->allPlayers;
    const Image* bar = fighters.empty() || !fighters[0] ? nullptr : fighters[0]->staminaBar.get();
    if (!bar) {
        tapNow();
        nextAction_ = now() + tapSpacing;
        return;
    }
    // Bursts that empty the tank: a tap that left the stamina bar where it was found the tank
    // empty (the last stamina goes without a redraw), so the bot rests until the bar is full.
    // Over-power keeps the bar full, and there every tap is played.
    const float fill = bar->fillAmount();
    if (barBeforeTap_ && fill >= *barBeforeTap_) {
        resting_ = true;
    }
    barBeforeTap_.reset();
    if (resting_ && fill < fullBar) {
        return;
    }
    resting_ = false;
    barBeforeTap_ = fill;
    tapNow();
    nextAction_ = now() + tapSpacing;
}

std::string stuckMessage(const Autoplay& bot, double now) {
    return "the bot got nothing done (no load, fight or purchase) for " +
           std::to_string(static_cast<long long>(bot.idleSeconds())) + " s, at " +
           std::to_string(static_cast<long long>(now)) + " s of play";
}

} // namespace brawn::app
