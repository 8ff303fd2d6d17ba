#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/animator_layer.h"
#include "platform/animation/animator_parameter.h"

namespace brawn {

// An animation asset: the parameters an animator holds and the layers of states and
// transitions that read them. It never changes once built (AnimatorControllerBuilder), so
// many animators share one through std::shared_ptr and each keeps its own values and states.
class AnimatorController {
public:
    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Index into parameters(), or -1 when the controller declares no such parameter.
    int parameterIndex(int id) const;
    int parameterIndex(std::string_view name) const {
        return parameterIndex(animatorParameterId(name));
    }

private:
    friend class AnimatorControllerBuilder;
    AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                       std::vector<AnimatorLayer> layers);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::unordered_map<int, int> indexById_;
};

} // namespace brawn
