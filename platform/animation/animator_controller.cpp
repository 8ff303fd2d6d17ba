/*
 * Stores a finished controller and maps each parameter id to its position, so a lookup needs no
 * scan of the list.
 */
#include "platform/animation/animator_controller.h"

#include <utility>

namespace brawn {

AnimatorController::AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorLayer> layers)
    : name_(std::move(name)), parameters_(std::move(parameters)), layers_(std::move(layers)) {
    // Loops over the member because the constructor argument has already been moved from.
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        indexById_.emplace(parameters_[i].id, static_cast<int>(i));
    }
}

int AnimatorController::parameterIndex(int id) const {
    const auto it = indexById_.find(id);
    return it == indexById_.end() ? -1 : it->second;
}

} // namespace brawn
