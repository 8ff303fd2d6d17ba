#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/touch.h"

namespace brawn {

// The state of the input devices for the current frame. The front-end (or a test, or the
// headless runner) writes raw state between frames; the frame loop calls beginFrame, after
// which "down" and "up" mean "changed since the last frame".
class Input {
public:
    // Raw state, written between frames.
    void setTouchSupported(bool supported) { touchSupported_ = supported; }
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void setMousePosition(Vec2 position) { mousePosition_ = position; }
    void setMouseButton(int button, bool held);
    void setKey(const std::string& key, bool held);
    // Named virtual buttons map to keys ("Fire1" to the left mouse button and so on).
    void bindButton(const std::string& name, const std::string& key);

    void beginFrame();

    bool touchSupported() const { return touchSupported_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;

    bool key(const std::string& key) const;
    bool keyDown(const std::string& key) const;
    bool keyUp(const std::string& key) const;

    bool button(const std::string& name) const;
    bool buttonDown(const std::string& name) const;
    bool buttonUp(const std::string& name) const;

private:
    std::string keyOf(const std::string& buttonName) const;

    bool touchSupported_ = false;
    std::vector<Touch> touches_;
    Vec2 mousePosition_{0};
    std::set<int> mouseHeld_, mouseBefore_, mouseNow_;
    std::set<std::string> keysHeld_, keysBefore_, keysNow_;
    std::map<std::string, std::string> buttons_{{"Fire1", "mouse0"}, {"Jump", "space"}};
};

} // namespace brawn
