#pragma once

namespace brawn {

// The values of a character controller's "State" parameter that select each of its poses, set
// per character in the scene.
struct AnimatorStateIndex {
    int idleState = 0;
    int runState = 0;
    int dribbleState = 0;
    int kickBallState = 0;
    int happyState = 0;
    int sadState = 0;
};

} // namespace brawn
