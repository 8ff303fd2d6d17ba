#pragma once

#include <functional>

namespace brawn {

// Static values that outlive a scene reload but not a launch (mode flags, tuning values,
// single instances). Each registers how to return to its launch value, so that the test
// harness can start every test as a fresh launch of the game.
class ProgramStatics {
public:
    // Registers a reset; returns true so it can initialise a static at namespace scope.
    static bool add(std::function<void()> reset);
    // Puts every registered static back to its launch value.
    static void resetAll();
};

} // namespace brawn
