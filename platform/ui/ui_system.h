#pragma once

namespace brawn {

class Input;
class Scene;

// Turns the pointer into events on screen elements (press, release, click, drag) and keeps
// the element currently selected.
class UiSystem {
public:
    explicit UiSystem(Scene& scene) : scene_(scene) {}
    void processPointer(const Input& input);
    void reset();

private:
    Scene& scene_;
};

} // namespace brawn
