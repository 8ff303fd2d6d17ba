/*
 * Keeps window events in arrival order and turns them into the engine's input state one frame at a
 * time. The mouse, key and finger methods only append to the queue; applyFrame first ages the
 * touches left from the last frame, then feeds events from the front to apply until one must wait.
 * A waiting event holds back everything behind it, so the order is kept. Touches live on between
 * frames in a list of their own, which is handed to the input once the events are done.
 */
#include "frontend/input/input_queue.h"

#include <algorithm>

#include "platform/input/input.h"

namespace brawn::frontend {

namespace {
template <class T> bool contains(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}
} // namespace

void InputQueue::mouseMoved(Vec2 position) {
    events_.push_back({Event::Kind::MouseMove, position, 0, false, {}, 0});
}

void InputQueue::mouseButton(int button, bool held, Vec2 position) {
    events_.push_back({Event::Kind::MouseButton, position, button, held, {}, 0});
}

void InputQueue::key(std::string name, bool held) {
    events_.push_back({Event::Kind::Key, Vec2(0), 0, held, std::move(name), 0});
}

void InputQueue::fingerDown(std::int64_t finger, Vec2 position) {
    events_.push_back({Event::Kind::FingerDown, position, 0, true, {}, finger});
}

void InputQueue::fingerMoved(std::int64_t finger, Vec2 position) {
    events_.push_back({Event::Kind::FingerMove, position, 0, true, {}, finger});
}

void InputQueue::fingerUp(std::int64_t finger, Vec2 position) {
    events_.push_back({Event::Kind::FingerUp, position, 0, false, {}, finger});
}

void InputQueue::applyFrame(Input& input, float deltaTime) {
    // An ended touch was handed over last frame, so it goes before new events are applied. This
    // also frees its id for a finger put down in this frame.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    // Surviving touches start the frame at rest. This has to come before the events, or it would
    // wipe the phases and deltas they set.
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vec2(0);
        f.touch.deltaTime = deltaTime;
    }
    buttonsChanged_.clear();
    keysChanged_.clear();
    fingersChanged_.clear();
    // A quick click queues a press and a release: the press is applied now, the release gets false
    // and stays at the front until the lists are cleared next frame.
    while (!events_.empty() && apply(events_.front(), input, deltaTime)) {
        events_.pop_front();
    }
    std::vector<Touch> touches;
    for (const Finger& f : fingers_) {
        touches.push_back(f.touch);
    }
    input.setTouches(std::move(touches));
}

bool InputQueue::apply(const Event& e, Input& input, float deltaTime) {
    switch (e.kind) {
    case Event::Kind::MouseMove:
        input.setMousePosition(e.position);
        return true;
    case Event::Kind::MouseButton:
        if (contains(buttonsChanged_, e.button)) {
            return false;
        }
        buttonsChanged_.push_back(e.button);
        input.setMousePosition(e.position);
        input.setMouseButton(e.button, e.held);
        // Only a press takes over from the touch screen; moving the mouse or releasing a button
        // leaves the setting alone.
        if (e.held) {
            input.setTouchSupported(false);
        }
        return true;
    case Event::Kind::Key:
        if (contains(keysChanged_, e.key)) {
            return false;
        }
        keysChanged_.push_back(e.key);
        input.setKey(e.key, e.held);
        return true;
    case Event::Kind::FingerDown:
        if (contains(fingersChanged_, e.finger)) {
            return false;
        }
        // A second down for a finger already on the screen is dropped rather than starting another
        // touch.
        if (!finger(e.finger)) {
            fingersChanged_.push_back(e.finger);
            fingers_.push_back({e.finger, Touch{freeFingerId(), e.position, Vec2(0), deltaTime, 1,
                                                TouchPhase::Began}});
            input.setTouchSupported(true);
        }
        return true;
    case Event::Kind::FingerMove:
        if (Finger* f = finger(e.finger)) {
            // Moves within a frame add up: x going 10, 15, 22 gives a delta of 12.
            f->touch.deltaPosition += e.position - f->touch.position;
            f->touch.position = e.position;
            // A finger that came down this frame stays Began however far it moves, so its start is
            // not lost.
            if (f->touch.phase != TouchPhase::Began) {
                f->touch.phase = TouchPhase::Moved;
            }
        }
        return true;
    case Event::Kind::FingerUp:
        if (contains(fingersChanged_, e.finger)) {
            return false;
        }
        if (Finger* f = finger(e.finger)) {
            fingersChanged_.push_back(e.finger);
            f->touch.deltaPosition += e.position - f->touch.position;
            f->touch.position = e.position;
            f->touch.phase = TouchPhase::Ended;
        }
        return true;
    }
    return true;
}

InputQueue::Finger* InputQueue::finger(std::int64_t device) {
    for (Finger& f : fingers_) {
        // An ended touch stays listed until the next frame but takes no more moves.
        if (f.device == device && f.touch.phase != TouchPhase::Ended) {
            return &f;
        }
    }
    return nullptr;
}

// Gives the lowest id that no listed touch holds: with 0 and 2 taken, it is 1. A touch that ended
// this frame still holds its id.
int InputQueue::freeFingerId() const {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& f) { return f.touch.fingerId == id; })) {
        ++id;
    }
    return id;
}

} // namespace brawn::frontend
