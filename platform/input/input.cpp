/*
 * Turns raw button and key state into per-frame answers. The setters change only the held sets;
 * beginFrame copies those into the current snapshot and keeps the previous one, and the down and
 * up queries compare the two. A press and release that both fall between two beginFrame calls
 * therefore go unseen.
 */
#include "platform/input/input.h"

namespace brawn {

void Input::setMouseButton(int button, bool held) {
    if (held) {
        mouseHeld_.insert(button);
    } else {
        mouseHeld_.erase(button);
    }
}

void Input::setKey(const std::string& key, bool held) {
    if (held) {
        keysHeld_.insert(key);
    } else {
        keysHeld_.erase(key);
    }
}

void Input::bindButton(const std::string& name, const std::string& key) {
    buttons_[name] = key;
}

void Input::beginFrame() {
    // The old snapshot has to move out before it is overwritten. The held set is copied, since a
    // button stays held until its release is reported.
    mouseBefore_ = std::move(mouseNow_);
    mouseNow_ = mouseHeld_;
    keysBefore_ = std::move(keysNow_);
    keysNow_ = keysHeld_;
}

bool Input::mouseButton(int b) const {
    return mouseNow_.count(b) > 0;
}
bool Input::mouseButtonDown(int b) const {
    return mouseNow_.count(b) && !mouseBefore_.count(b);
}
bool Input::mouseButtonUp(int b) const {
    return !mouseNow_.count(b) && mouseBefore_.count(b);
}

bool Input::key(const std::string& k) const {
    return keysNow_.count(k) > 0;
}
bool Input::keyDown(const std::string& k) const {
    return keysNow_.count(k) && !keysBefore_.count(k);
}
bool Input::keyUp(const std::string& k) const {
    return !keysNow_.count(k) && keysBefore_.count(k);
}

std::string Input::keyOf(const std::string& name) const {
    const auto it = buttons_.find(name);
    // An unbound name is taken as the key itself.
    return it == buttons_.end() ? name : it->second;
}

static int mouseIndex(const std::string& key) {
    // "mouse1" gives 1; "space" gives -1, which sends the button queries to the keyboard.
    return key.rfind("mouse", 0) == 0 && key.size() == 6 ? key[5] - '0' : -1;
}

bool Input::button(const std::string& name) const {
    const std::string k = keyOf(name);
    const int m = mouseIndex(k);
    return m >= 0 ? mouseButton(m) : key(k);
}

bool Input::buttonDown(const std::string& name) const {
    const std::string k = keyOf(name);
    const int m = mouseIndex(k);
    return m >= 0 ? mouseButtonDown(m) : keyDown(k);
}

bool Input::buttonUp(const std::string& name) const {
    const std::string k = keyOf(name);
    const int m = mouseIndex(k);
    return m >= 0 ? mouseButtonUp(m) : keyUp(k);
}

} // namespace brawn
