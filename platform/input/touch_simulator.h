#pragma once

#include <optional>

#include "platform/input/touch.h"

namespace brawn {

class Input;

// Makes one touch from the mouse on devices without a touch screen: the left button going
// down begins it, moving with the button held moves it, and release ends it (the ended touch
// is offered for exactly one frame, as a real finger's would be).
class TouchSimulator {
public:
    void update(const Input& input, float deltaTime);
    const std::optional<Touch>& current() const { return current_; }
    void reset() { current_.reset(); }

private:
    std::optional<Touch> current_;
};

} // namespace brawn
