#pragma once

#include <string>

namespace brawn {
class Engine;
}

namespace brawn::app {

// A bot that plays the whole loop as a person would, with taps and button presses only: it
// trains for a while, goes to the fight and taps in bursts, takes the result screen's way
// out, and now and then visits the tattoo shop. Call step() before every frame.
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
    double now() const;

    Engine& engine_;
    Finger finger_ = Finger::Up;
    double nextAction_ = 0;
    double trainingSince_ = -1;
    int burstTaps_ = 0;
    int visits_ = 0;
    int lossesInARow_ = 0;
};

} // namespace brawn::app
