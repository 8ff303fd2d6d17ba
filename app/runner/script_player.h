#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/runner/frame_steps.h"
#include "app/runner/frame_times.h"
#include "app/runner/script.h"

namespace brawn {
class Engine;
class TextMeasure;
} // namespace brawn

namespace brawn::app {

// Plays a runner script against the engine, frame by frame, as a person at the screen would:
// taps are a finger pressed for one frame and lifted the next. It runs the frames itself, all
// at once or one at a time for a caller that has to give each frame back to its host first.
class ScriptPlayer {
public:
    // Runs after every frame the script plays, with that frame's time (a window paints and
    // shows it there, the runner checks its time limit); returning false ends the script at
    // once.
    using FrameHook = std::function<bool(double frameTime)>;

    ScriptPlayer(Engine& engine, std::vector<ScriptCommand> commands, FrameTimes frameTimes,
                 FrameHook afterFrame = {});
    ~ScriptPlayer();

    // Runs the whole script, or until the frame hook ends it; then the caller decides how long
    // to go on.
    void play();
    // Runs the script's next frame; false, with no frame run, once the script is over.
    bool playFrame();
    // The frame hook ended the script.
    bool stopped() const { return stopped_; }
    // The frame times the script played, to go on with after it where it left off.
    FrameTimes& frameTimes() { return frameTimes_; }

private:
    // The whole script, stopping at each frame it needs.
    FrameSteps script();
    FrameSteps run(const ScriptCommand& command);
    FrameSteps tap();
    FrameSteps click(const ScriptCommand& command);
    // Traces the named pattern of the open drawing surface, stroke by stroke, at a finger's
    // pace: a few points a frame, the finger lifted for a frame between strokes.
    FrameSteps draw(const ScriptCommand& command);
    // Takes the simulated network down or brings it back; warns on a real one.
    void setNetwork(const ScriptCommand& command);
    // Traces what the screens show, the labels measured in the screens' typeface.
    void dumpUi();
    // Frames until the real time reaches `end`.
    FrameSteps runUntil(double end);
    double now() const;

    Engine& engine_;
    std::vector<ScriptCommand> commands_;
    FrameTimes frameTimes_;
    FrameHook afterFrame_;
    FrameSteps steps_;
    bool started_ = false;
    bool stopped_ = false;
    // Made at the first dump.
    std::unique_ptr<TextMeasure> measure_;
    bool measureTried_ = false;
};

} // namespace brawn::app
