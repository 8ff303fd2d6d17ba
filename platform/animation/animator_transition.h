#pragma once

#include <optional>
#include <vector>

namespace brawn {

// How a condition compares its parameter: Greater, Less, Equals and NotEquals against the
// threshold for numbers; If and IfNot for bools and triggers.
enum class Condition { Greater, Less, Equals, NotEquals, If, IfNot };

struct TransitionCondition {
    int parameter = 0; // index into the controller's parameters
    Condition mode = Condition::If;
    float threshold = 0.0f;
};

// A move from one state (or from any state) to another once every condition holds.
struct AnimatorTransition {
    static constexpr int anyState = -1;

    int from = anyState; // state index in the layer, or anyState
    int to = 0;
    std::vector<TransitionCondition> conditions;
    // When set, the source state must have run this many lengths (normalized time) first.
    std::optional<float> exitTime;
};

} // namespace brawn
