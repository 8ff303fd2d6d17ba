/*
 * Finds a state by scanning the names; the builder keeps them unique within a layer, so one match
 * at most exists.
 */
#include "platform/animation/animator_layer.h"

namespace brawn {

int AnimatorLayer::stateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace brawn
