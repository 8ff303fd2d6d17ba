#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/touch.h"

namespace brawn {
class Input;
}

namespace brawn::frontend {

// The window's input events in the order they came, handed to the engine a frame at a time so
// that nothing changes twice for one button, key or finger within a frame: a click quicker
// than a frame is still seen held for one frame and released the next, as on a phone. The
// mouse is the finger unless a touch screen is touched; then its fingers are the touches,
// until the mouse is clicked again. Positions are game pixels from the bottom left.
class InputQueue {
public:
    void mouseMoved(Vec2 position);
    void mouseButton(int button, bool held, Vec2 position);
    void key(std::string name, bool held);
    // `finger` is the device's own id for the finger.
    void fingerDown(std::int64_t finger, Vec2 position);
    void fingerMoved(std::int64_t finger, Vec2 position);
    void fingerUp(std::int64_t finger, Vec2 position);

    // Before each engine frame: writes this frame's share of the events into the input, and the
    // touch screen's touches for this frame (an ended touch is offered for one frame).
    void applyFrame(Input& input, float deltaTime);
    bool pending() const { return !events_.empty(); }

private:
    struct Event {
        enum class Kind { MouseMove, MouseButton, Key, FingerDown, FingerMove, FingerUp };
        Kind kind;
        Vec2 position{0};
        int button = 0;
        bool held = false;
        std::string key;
        std::int64_t finger = 0;
    };
    struct Finger {
        std::int64_t device;
        Touch touch;
    };

    // False when the event must wait for the next frame.
    bool apply(const Event& event, Input& input, float deltaTime);
    Finger* finger(std::int64_t device);
    int freeFingerId() const;

    std::deque<Event> events_;
    std::vector<Finger> fingers_;
    // What changed this frame, so a second change waits.
    std::vector<int> buttonsChanged_;
    std::vector<std::string> keysChanged_;
    std::vector<std::int64_t> fingersChanged_;
};

} // namespace brawn::frontend
