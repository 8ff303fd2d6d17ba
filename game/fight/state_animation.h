#pragma once

namespace brawn {

// The "State" values of a character that flies and swims, set per character in the scene.
struct StateAnimation {
    int idleState = 0;
    int FlyState = 0;
    int SwimIdleState = 0;
    int SwimState = 0;
};

} // namespace brawn
