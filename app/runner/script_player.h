#pragma once

#include <vector>

#include "app/runner/script.h"

namespace brawn {
class Engine;
}

namespace brawn::app {

// Plays a runner script against the engine, frame by frame, as a person at the screen would:
// taps are a finger pressed for one frame and lifted the next.
class ScriptPlayer {
public:
    ScriptPlayer(Engine& engine, std::vector<ScriptCommand> commands, double frameTime);

    // Runs the whole script; then the caller decides how long to go on.
    void play();

private:
    void run(const ScriptCommand& command);
    void tap();
    void click(const ScriptCommand& command);
    // Traces the named pattern of the open drawing surface, stroke by stroke, at a finger's
    // pace: a few points a frame, the finger lifted for a frame between strokes.
    void draw(const ScriptCommand& command);
    void runFor(double seconds);

    Engine& engine_;
    std::vector<ScriptCommand> commands_;
    double frameTime_;
};

} // namespace brawn::app
