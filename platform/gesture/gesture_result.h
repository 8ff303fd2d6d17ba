#pragma once

#include <string>

namespace brawn {

// The reference pattern a drawing matched best, and how well. A drawing that matched nothing is
// an empty std::optional<GestureResult>, never a result with a score of 0.
struct GestureResult {
    std::string name;
    // Position of the pattern in the recognizer's list.
    int index = 0;
    // From 0 (no likeness) to 1 (the same shape).
    float score = 0.0f;
};

} // namespace brawn
