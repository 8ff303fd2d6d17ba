/*
 * Runs the state machines of one shared controller for a single object. setController() lays out
 * one value per declared parameter and one slot per layer, so an index into the controller's lists
 * also indexes values_ and layers_. Setters and getters reach a value through index(), which
 * checks the id and the type. advance() then adds the time step, lets takeTransition() test the
 * values through holds(), and calls the poses of the resulting states.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/animation/animation_system.h"
#include "platform/animation/pose_context.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace brawn {

namespace {

// Gives the quoted name when the caller used one, else the number: id 42 with an empty name
// becomes #42.
std::string describe(int id, std::string_view name) {
    if (name.empty()) {
        std::string out("#");
        out += std::to_string(id);
        return out;
    }
    std::string out("'");
    out.append(name);
    out += '\'';
    return out;
}

// A looping state wraps into the range from 0 up to but not including 1; any other holds at 1 once
// its length has run. With a length of 2 and 5 seconds run, t is 2.5, which gives 0.5 when looping
// and 1 when not. The division relies on the builder refusing lengths that are not above 0.
float phase(const AnimatorState& state, float seconds) {
    const float t = seconds / state.length;
    return state.loop ? t - std::floor(t) : std::min(t, 1.0f);
}

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_) {
        return;
    }
    // The new values are collected before any member changes, because this step still reads the
    // old controller and the old values.
    std::vector<ParameterValue> values;
    if (controller) {
        for (const AnimatorParameter& p : controller->parameters()) {
            ParameterValue v = p.defaultValue;
            if (controller_) {
                // Matched by id, since the same parameter may sit at another position in the new
                // controller.
                const int old = controller_->parameterIndex(p.id);
                if (old >= 0 && controller_->parameters()[old].type == p.type) {
                    v = values_[old];
                }
            }
            values.push_back(v);
        }
    }
    layers_.clear();
    if (controller) {
        for (const AnimatorLayer& layer : controller->layers()) {
            layers_.push_back({layer.defaultState, 0.0f});
        }
    }
    values_ = std::move(values);
    controller_ = std::move(controller);
    // Warnings are remembered per id, and the new controller may declare that id differently, so
    // it may be reported again.
    warned_.clear();
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    // Without a controller layers_ is empty, so this range check also covers the uses of
    // controller_ below.
    if (layer < 0 || layer >= layerCount()) {
        Log::warning("the animator of '" + name() + "' has no layer " + std::to_string(layer) +
                     " to play '" + std::string(state) + "' on");
        return;
    }
    const AnimatorLayer& l = controller_->layers()[layer];
    const int index = l.stateIndex(state);
    if (index < 0) {
        Log::warning("the animator of '" + name() + "' has no state '" + std::string(state) +
                     "' on layer " + std::to_string(layer) + " of '" + controller_->name() + "'");
        return;
    }
    // A negative time is clamped to the start. 0.5 on a state of 3 seconds stores 1.5 seconds; the
    // next advance() adds its own step and tests the transitions before a pose is written.
    layers_[layer] = {index, std::max(0.0f, normalizedTime) * l.states[index].length};
}

const AnimatorState* Animator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        return nullptr;
    }
    return &controller_->layers()[layer].states[layers_[layer].state];
}

// The view points into the controller's own string, so it must not outlive that controller.
std::string_view Animator::currentStateName(int layer) const {
    const AnimatorState* state = currentState(layer);
    return state ? std::string_view(state->name) : std::string_view();
}

bool Animator::isInState(int layer, std::string_view state) const {
    const AnimatorState* current = currentState(layer);
    return current && current->name == state;
}

float Animator::normalizedTime(int layer) const {
    const AnimatorState* state = currentState(layer);
    return state ? layers_[layer].seconds / state->length : 0.0f;
}

void Animator::onActivated() {
    engine().animation().add(*this);
}

void Animator::onDeactivated() {
    engine().animation().remove(*this);
}

// Works in two passes, so a pose on any layer runs after all layers have taken their transitions.
// Layers share the parameter values: a trigger used up by layer 0 already reads as clear when
// layer 1 is tested in the same frame.
void Animator::advance(float dt) {
    if (!controller_) {
        return;
    }
    // A pose may swap the controller; this one stays alive until the frame is written.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    const auto& layers = controller->layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        LayerState& current = layers_[i];
        // A negative speed runs the state backwards until it stops at its start: 0.1 seconds with
        // a step of 0.2 at speed -1 gives 0, not -0.1.
        current.seconds = std::max(0.0f, current.seconds + dt * speed_);
        takeTransition(layers[i], current);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Copied, because a pose may call play() or setController() and change layers_ while it
        // runs.
        const LayerState current = layers_[i];
        const AnimatorState& state = layers[i].states[current.state];
        if (!state.pose) {
            continue;
        }
        PoseContext context(*this, bones_, phase(state, current.seconds), current.seconds);
        state.pose(context);
        // After a swap layers_ belongs to the new controller and may be shorter than this list, so
        // the remaining poses are skipped.
        if (controller_ != controller) {
            return;
        }
    }
}

// Takes the first transition in list order that passes all three tests: source state, exit time,
// conditions. Returning there keeps a layer to one move per frame, and `current` refers to the
// slot in layers_, so the move is stored directly.
bool Animator::takeTransition(const AnimatorLayer& layer, LayerState& current) {
    const float normalized = current.seconds / layer.states[current.state].length;
    for (const AnimatorTransition& t : layer.transitions) {
        const bool fromHere = t.from == current.state;
        // An any-state transition into the current state would restart it every frame.
        const bool fromAny = t.from == AnimatorTransition::anyState && t.to != current.state;
        if (!fromHere && !fromAny) {
            continue;
        }
        // The time is not wrapped for looping states, so an exit time stays passed once reached.
        // With a length of 2, an exit time of 0.75 opens at 1.5 seconds. An any-state transition
        // measures whichever state is current.
        if (t.exitTime && normalized < *t.exitTime) {
            continue;
        }
        // An empty list counts as holding, so a transition without conditions is taken as soon as
        // its exit time allows, or at once if it has none.
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const TransitionCondition& c) { return holds(c); })) {
            continue;
        }
        // Triggers are cleared only here, once the whole transition is taken. One that is set
        // while another condition fails stays set for later frames.
        for (const TransitionCondition& c : t.conditions) {
            if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) {
                values_[c.parameter].b = false;
            }
        }
        // The new state starts at 0; time run beyond the exit point is not carried over.
        current = {t.to, 0.0f};
        return true;
    }
    return false;
}

// Numbers are compared as floats, so an int value of 10 equals a threshold of 10. For bools and
// triggers `number` has no meaning, but the builder allows them only If and IfNot, which read `b`.
bool Animator::holds(const TransitionCondition& c) const {
    const ParameterValue& v = values_[c.parameter];
    const float number = controller_->parameters()[c.parameter].type == AnimatorParameterType::Int
                             ? static_cast<float>(v.i)
                             : v.f;
    switch (c.mode) {
    case Condition::Greater:
        return number > c.threshold;
    case Condition::Less:
        return number < c.threshold;
    case Condition::Equals:
        return number == c.threshold;
    case Condition::NotEquals:
        return number != c.threshold;
    case Condition::If:
        return v.b;
    case Condition::IfNot:
        return !v.b;
    }
    return false;
}

void Animator::setFloat(int id, float value, std::string_view label) {
    const int i = index(id, label, AnimatorParameterType::Float);
    if (i >= 0) {
        values_[i].f = value;
    }
}

void Animator::setInteger(int id, int value, std::string_view label) {
    const int i = index(id, label, AnimatorParameterType::Int);
    if (i >= 0) {
        values_[i].i = value;
    }
}

void Animator::setBool(int id, bool value, std::string_view label) {
    const int i = index(id, label, AnimatorParameterType::Bool);
    if (i >= 0) {
        values_[i].b = value;
    }
}

void Animator::setTrigger(int id, bool value, std::string_view label) {
    const int i = index(id, label, AnimatorParameterType::Trigger);
    if (i >= 0) {
        values_[i].b = value;
    }
}

float Animator::getFloat(int id, std::string_view label) const {
    const int i = index(id, label, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}

int Animator::getInteger(int id, std::string_view label) const {
    const int i = index(id, label, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}

// Reading a trigger here does not use it up.
bool Animator::getBool(int id, std::string_view label) const {
    const int i = index(id, label, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[i].b;
}

// The single gate to values_: callers touch a value only when the result is not negative. Both
// failures are recorded under the same id, so an id that has warned once stays silent until the
// controller changes.
int Animator::index(int id, std::string_view label, AnimatorParameterType wanted,
                    bool triggerToo) const {
    const int i = controller_ ? controller_->parameterIndex(id) : -1;
    if (i < 0) {
        warnOnce(id, "the animator of '" + name() + "' has no parameter " + describe(id, label) +
                         (controller_ ? " in '" + controller_->name() + "'" : " (no controller)"));
        return -1;
    }
    const AnimatorParameter& p = controller_->parameters()[i];
    if (p.type != wanted && !(triggerToo && p.type == AnimatorParameterType::Trigger)) {
        warnOnce(id, "the animator of '" + name() + "' uses the " + toString(p.type) +
                         " parameter '" + p.name + "' of '" + controller_->name() + "' as " +
                         toString(wanted));
        return -1;
    }
    return i;
}

void Animator::warnOnce(int id, const std::string& message) const {
    if (warned_.insert(id).second) {
        Log::warning(message);
    }
}

} // namespace brawn
