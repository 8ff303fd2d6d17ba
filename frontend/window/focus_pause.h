#pragma once

namespace brawn {
class Engine;
}

namespace brawn::frontend {

// Holds the game while its window is in the background (minimised, or another window has the
// focus), as a phone holds an app that leaves the screen: time stands still (time scale 0) and
// the sound pauses. Coming back gives the game back its own time scale, including one it set
// while held, and its sound.
class FocusPause {
public:
    void setMinimized(bool minimized) { minimized_ = minimized; }
    void setFocused(bool focused) { unfocused_ = !focused; }
    bool held() const { return held_; }

    // Before each frame: starts or ends the hold as the window's state says.
    void update(Engine& engine);

private:
    bool minimized_ = false;
    bool unfocused_ = false;
    bool held_ = false;
    float gameTimeScale_ = 1.0f;
};

} // namespace brawn::frontend
