#pragma once

#include <optional>
#include <string>

#include "app/runner/finger_drawing.h"
#include "platform/core/ref.h"

namespace brawn {
class DrawingSurface;
class Engine;
} // namespace brawn

namespace brawn::app {

// A bot that plays the whole loop as a person would, with taps and button presses only: it
// trains for a while, spends its coins on upgrades, goes to the fight and taps in bursts that empty
// the stamina tank, takes the result screen's way out, and now and then visits the tattoo shop and
// traces the tattoo it is shown. Call step() before every frame. It counts what it got done, and
// notices when it gets nothing done: a game in which the bot can no longer load, fight or buy is
// stuck, and a long run must say so.
class Autoplay {
public:
    struct Progress {
        int loads = 0;
        int fightsWon = 0;
        int fightsLost = 0;
        int purchases = 0;
        // Tattoos carried all the way to the show-off area.
        int tattoos = 0;
    };

    // No load, fight or purchase for this long (virtual seconds) means the game is stuck.
    static constexpr double stallSeconds = 600.0;

    explicit Autoplay(Engine& engine);

    void step();
    const Progress& progress() const { return progress_; }
    // Real seconds since the last load, fight or purchase.
    double idleSeconds() const;
    bool stuck() const { return idleSeconds() >= stallSeconds; }

private:
    enum class Finger { Up, Down };

    bool clickIfShown(const std::string& name);
    // Presses the upgrade button if it is shown; true when coins were spent.
    bool buy(const std::string& name);
    void noteProgress(int& counter);
    void watchGame();
    void tapNow();
    void playTraining();
    void playFight();
    // Traces the tattoo on show while a drawing screen is open; false when none is.
    bool playTattoo();
    double now() const;

    Engine& engine_;
    Finger finger_ = Finger::Up;
    double nextAction_ = 0;
    double trainingSince_ = -1;
    // The stamina bar's fill before the bot's last tap in a fight, and whether it waits for
    // the bar to fill again.
    std::optional<float> barBeforeTap_;
    bool resting_ = false;
    int visits_ = 0;
    int lossesInARow_ = 0;
    // Refused drawings of the tattoo on show.
    int tattooTries_ = 0;
    int load_ = 0;
    // The result of the fight on show has been counted.
    bool resultSeen_ = false;
    Progress progress_;
    double lastProgress_ = 0;
    std::optional<FingerDrawing> drawing_;
    Ref<DrawingSurface> surface_;
};

// One line on a stuck bot: how long it went without progress, and when.
std::string stuckMessage(const Autoplay& bot, double now);

} // namespace brawn::app
