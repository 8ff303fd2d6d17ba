/*
 * Collects parameters, layers, states and transitions by name, then turns them into a controller
 * that works with indices. Declaration calls append to the last layer, and when() and exitTime()
 * to the last transition in it, so the order of calls decides what they refine. Duplicates and bad
 * numbers throw at the call itself, while names of states and parameters are looked up in build(),
 * after everything has been declared.
 */
#include "platform/animation/animator_controller_builder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brawn {

namespace {

// Floats take only the ordered comparisons, with no test for equality. A trigger can only be
// tested for being set, so a transition that clears its triggers is always using up set ones.
bool fits(Condition mode, AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return mode == Condition::Greater || mode == Condition::Less;
    case AnimatorParameterType::Int:
        return mode == Condition::Greater || mode == Condition::Less || mode == Condition::Equals ||
               mode == Condition::NotEquals;
    case AnimatorParameterType::Bool:
        return mode == Condition::If || mode == Condition::IfNot;
    case AnimatorParameterType::Trigger:
        return mode == Condition::If;
    }
    return false;
}

} // namespace

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) : name_(std::move(name)) {}

AnimatorControllerBuilder& AnimatorControllerBuilder::floatParameter(std::string name,
                                                                     float defaultValue) {
    // The fields not named keep their zero defaults.
    return parameter(std::move(name), AnimatorParameterType::Float, {.f = defaultValue});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::intParameter(std::string name,
                                                                   int defaultValue) {
    return parameter(std::move(name), AnimatorParameterType::Int, {.i = defaultValue});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::boolParameter(std::string name,
                                                                    bool defaultValue) {
    return parameter(std::move(name), AnimatorParameterType::Bool, {.b = defaultValue});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::triggerParameter(std::string name) {
    return parameter(std::move(name), AnimatorParameterType::Trigger, {});
}

// Besides equal names, two different names that hash to the same id are refused, because an
// animator finds its values by id alone and could not tell them apart.
AnimatorControllerBuilder& AnimatorControllerBuilder::parameter(std::string name,
                                                                AnimatorParameterType type,
                                                                ParameterValue defaultValue) {
    const int id = animatorParameterId(name);
    for (const AnimatorParameter& p : parameters_) {
        if (p.name == name) {
            fail("parameter '" + name + "' is declared twice");
        }
        if (p.id == id) {
            fail("parameters '" + p.name + "' and '" + name + "' have the same id");
        }
    }
    // The position in this list becomes the index that conditions and animators use.
    parameters_.push_back({std::move(name), id, type, defaultValue});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::layer(std::string name) {
    PendingLayer pending;
    pending.name = std::move(name);
    layers_.push_back(std::move(pending));
    return *this;
}

// The reference points into layers_, so it must not be held across another layer() call, which may
// move the elements.
AnimatorControllerBuilder::PendingLayer& AnimatorControllerBuilder::openLayer() {
    if (layers_.empty()) {
        layer("Base Layer");
    }
    return layers_.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::state(std::string name, float length,
                                                            bool loop, Pose pose) {
    PendingLayer& l = openLayer();
    // Written as a negation so that NaN is refused along with 0 and negative lengths. Animators
    // divide by this length.
    if (!(length > 0.0f)) {
        fail("state '" + name + "' needs a length above 0 seconds");
    }
    // Names need to be unique within one layer only; two layers may each have an "Idle".
    const bool taken = std::any_of(l.states.begin(), l.states.end(),
                                   [&](const AnimatorState& s) { return s.name == name; });
    if (taken) {
        fail("state '" + name + "' is declared twice in layer '" + l.name + "'");
    }
    l.states.push_back({std::move(name), length, loop, std::move(pose)});
    return *this;
}

// Stores the name without looking it up, so the state may be declared later. A second call on the
// same layer replaces the first.
AnimatorControllerBuilder& AnimatorControllerBuilder::defaultState(std::string name) {
    openLayer().defaultState = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::transition(std::string from, std::string to) {
    PendingTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    openLayer().transitions.push_back(std::move(t));
    return *this;
}

// `from` stays unset, which resolve() turns into anyState.
AnimatorControllerBuilder& AnimatorControllerBuilder::anyStateTransition(std::string to) {
    PendingTransition t;
    t.to = std::move(to);
    openLayer().transitions.push_back(std::move(t));
    return *this;
}

// Looks only at the last layer, so opening a new layer puts earlier transitions out of reach.
// `call` names the method in the error text.
AnimatorControllerBuilder::PendingTransition&
AnimatorControllerBuilder::latestTransition(const char* call) {
    if (layers_.empty() || layers_.back().transitions.empty()) {
        fail(std::string(call) + "() needs a transition before it");
    }
    return layers_.back().transitions.back();
}

// Repeated calls add conditions, and all of them must hold. If and IfNot ignore the threshold.
AnimatorControllerBuilder& AnimatorControllerBuilder::when(std::string parameter, Condition mode,
                                                           float threshold) {
    latestTransition("when").conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

// Values above 1 are allowed: 1.5 waits for one and a half lengths. A repeated call replaces the
// earlier value.
AnimatorControllerBuilder& AnimatorControllerBuilder::exitTime(float normalizedTime) {
    if (normalizedTime < 0.0f) {
        fail("an exit time cannot be negative");
    }
    latestTransition("exitTime").exitTime = normalizedTime;
    return *this;
}

// Copies from the builder and leaves it unchanged, so it can be extended and built again.
std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::build() const {
    if (layers_.empty()) {
        fail("it has no state");
    }
    std::vector<AnimatorLayer> layers;
    for (const PendingLayer& pending : layers_) {
        layers.push_back(resolve(pending, parameters_));
    }
    // The constructor is private and open to this class as a friend; std::make_shared could not
    // call it.
    return std::shared_ptr<const AnimatorController>(
        new AnimatorController(name_, parameters_, std::move(layers)));
}

// Checks the layer and replaces its names with indices, starting from state 0 as the default. The
// final partition must be stable, since the first matching transition wins: A to B, any to C, B to
// A, any to D becomes any to C, any to D, A to B, B to A.
AnimatorLayer
AnimatorControllerBuilder::resolve(const PendingLayer& pending,
                                   const std::vector<AnimatorParameter>& parameters) const {
    AnimatorLayer layer{pending.name, pending.states, {}, 0};
    if (layer.states.empty()) {
        fail("layer '" + layer.name + "' has no state");
    }
    auto stateIndex = [&](const std::string& state) {
        const int index = layer.stateIndex(state);
        if (index < 0) {
            fail("layer '" + layer.name + "' has no state '" + state + "'");
        }
        return index;
    };
    if (!pending.defaultState.empty()) {
        layer.defaultState = stateIndex(pending.defaultState);
    }
    for (const PendingTransition& p : pending.transitions) {
        AnimatorTransition t;
        t.from = p.from ? stateIndex(*p.from) : AnimatorTransition::anyState;
        t.to = stateIndex(p.to);
        t.exitTime = p.exitTime;
        for (const PendingCondition& c : p.conditions) {
            t.conditions.push_back(resolve(c, parameters));
        }
        layer.transitions.push_back(std::move(t));
    }
    // Any-state transitions are tried first, so they sit first.
    std::stable_partition(
        layer.transitions.begin(), layer.transitions.end(),
        [](const AnimatorTransition& t) { return t.from == AnimatorTransition::anyState; });
    return layer;
}

TransitionCondition
AnimatorControllerBuilder::resolve(const PendingCondition& pending,
                                   const std::vector<AnimatorParameter>& parameters) const {
    const auto it =
        std::find_if(parameters.begin(), parameters.end(),
                     [&](const AnimatorParameter& p) { return p.name == pending.parameter; });
    if (it == parameters.end()) {
        fail("a condition reads the undeclared parameter '" + pending.parameter + "'");
    }
    if (!fits(pending.mode, it->type)) {
        fail("a condition on the " + std::string(toString(it->type)) + " parameter '" + it->name +
             "' cannot use that comparison");
    }
    // The index stays valid in the controller because build() passes on the same list in the same
    // order.
    return {static_cast<int>(it - parameters.begin()), pending.mode, pending.threshold};
}

// Never returns, which is why callers go on to use an index or iterator without a further check.
void AnimatorControllerBuilder::fail(const std::string& message) const {
    throw std::invalid_argument("animator controller '" + name_ + "': " + message);
}

} // namespace brawn
