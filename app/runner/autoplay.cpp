#include "app/runner/autoplay.h"

#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace brawn::app {

namespace {
// How long the bot trains before it leaves for the fight or the tattoo shop.
constexpr double trainingSeconds = 12.0;
// Taps in a burst, their spacing, and the rest after a burst that lets stamina refill.
constexpr int burstLength = 10;
constexpr double tapSpacing = 0.08;
constexpr double burstRest = 1.6;
// A person reads a result screen before pressing on.
constexpr double readingTime = 1.0;
} // namespace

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
    if (state != GameState::Play) {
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
    ++visits_;
    trainingSince_ = -1;
    nextAction_ = now() + readingTime;
    if (visits_ % 3 != 0 || !clickIfShown("Tattoo")) {
        clickIfShown("Fight");
    }
}

void Autoplay::playFight() {
    tapNow();
    if (++burstTaps_ < burstLength) {
        nextAction_ = now() + tapSpacing;
    } else {
        burstTaps_ = 0;
        nextAction_ = now() + burstRest;
    }
}

} // namespace brawn::app
