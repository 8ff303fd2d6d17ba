#pragma once

#include <string>
#include <vector>

#include "platform/input/touch.h"

namespace brawn {

// Touch input in one form on every device: a touch screen's touches pass through; without
// one, the touch simulator's single touch made from the mouse stands in.
class InputController {
public:
    InputController() = delete;

    static bool GetButton(const std::string& buttonName);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int TouchCount();
    // Without a touch screen the simulated touch whatever `index` is. Asking while there is
    // no touch raises std::out_of_range: callers check TouchCount first.
    static Touch GetTouch(int index);
    static std::vector<Touch> Touches();

private:
    static bool touchSupported();
};

} // namespace brawn
