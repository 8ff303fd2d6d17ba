#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"

namespace brawn {

// Authors an AnimatorController in code, by name, in the order a reader thinks of it:
//
//   AnimatorControllerBuilder("Fighter")
//       .floatParameter("point", 0.5f)
//       .intParameter("result")
//       .state("Idle", 2.0f, true, idlePose)
//       .state("Blend Tree", 1.0f, true, pushPose)
//       .transition("Idle", "Blend Tree").when("result", Condition::Equals, 10)
//       .build();
//
// Names are resolved by build(), so a transition may name a state declared after it.
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string name);

    AnimatorControllerBuilder& floatParameter(std::string name, float defaultValue = 0.0f);
    AnimatorControllerBuilder& intParameter(std::string name, int defaultValue = 0);
    AnimatorControllerBuilder& boolParameter(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& triggerParameter(std::string name);

    // Opens the next layer; the states and transitions that follow belong to it. A state
    // declared before any layer opens layer 0 as "Base Layer".
    AnimatorControllerBuilder& layer(std::string name);
    // The first state of a layer is its default state unless defaultState() names another.
    AnimatorControllerBuilder& state(std::string name, float length, bool loop, Pose pose = {});
    AnimatorControllerBuilder& defaultState(std::string name);

    // Transitions are tried in the order declared, those from any state first. The when()
    // and exitTime() calls that follow refine the latest one.
    AnimatorControllerBuilder& transition(std::string from, std::string to);
    AnimatorControllerBuilder& anyStateTransition(std::string to);
    AnimatorControllerBuilder& when(std::string parameter, Condition mode, float threshold = 0.0f);
    AnimatorControllerBuilder& exitTime(float normalizedTime);

    // Raises std::invalid_argument naming the first fault: a duplicate name, an unknown state
    // or parameter, a condition that does not fit its parameter's type, a layer without states.
    std::shared_ptr<const AnimatorController> build() const;

private:
    struct PendingCondition {
        std::string parameter;
        Condition mode;
        float threshold;
    };
    struct PendingTransition {
        std::optional<std::string> from; // none: any state
        std::string to;
        std::vector<PendingCondition> conditions;
        std::optional<float> exitTime;
    };
    struct PendingLayer {
        std::string name;
        std::vector<AnimatorState> states;
        std::vector<PendingTransition> transitions;
        std::string defaultState;
    };

    AnimatorControllerBuilder& parameter(std::string name, AnimatorParameterType type,
                                         ParameterValue defaultValue);
    PendingLayer& openLayer();
    PendingTransition& latestTransition(const char* call);
    [[noreturn]] void fail(const std::string& message) const;
    AnimatorLayer resolve(const PendingLayer& pending,
                          const std::vector<AnimatorParameter>& parameters) const;
    TransitionCondition resolve(const PendingCondition& pending,
                                const std::vector<AnimatorParameter>& parameters) const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<PendingLayer> layers_;
};

} // namespace brawn
