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
// trains for a while, goes to the fight and taps in bursts, takes the result screen's way
// out, and now and then visits the tattoo shop and traces the tattoo it is shown. Call step()
// before every frame.
class Autoplay {
public:
    explicit Autoplay(Engine& engine) : engine_(engine) {}

    void step();

private:
    enum class Finger { Up, Down };

    bool clickIfShown(const std::string& name);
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
    int burstTaps_ = 0;
    int visits_ = 0;
    int lossesInARow_ = 0;
    int load_ = 0;
    std::optional<FingerDrawing> drawing_;
    Ref<DrawingSurface> surface_;
};

} // namespace brawn::app
