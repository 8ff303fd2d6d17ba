#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_transition.h"

namespace brawn {

class PoseContext;

// Writes one moment of a state onto the animated object.
using Pose = std::function<void(PoseContext&)>;

struct AnimatorState {
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    Pose pose;
};

// One state machine of a controller: its states, the one it starts in, and its transitions in
// the order they are tried.
struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // -1 when the layer has no state of that name.
    int stateIndex(std::string_view stateName) const;
};

} // namespace brawn
