#pragma once

#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/bone_cache.h"
#include "platform/core/component.h"

namespace brawn {

// Runs an AnimatorController on its object: holds this object's parameter values and the
// current state of each layer. Every frame, after the tweens, the animation system advances
// each active and enabled animator by the game frame time times speed(), takes on each layer
// the first transition whose conditions hold (one per layer per frame), and writes the poses
// of the current states, layer 0 first. A disabled animator keeps its state and writes
// nothing.
//
// Parameters are reached by name or by the id stringToHash gives. Naming a parameter the
// controller lacks, or using it as another type, is bad content: it is logged once per name
// and otherwise ignored (getters then return 0 or false).
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    static int stringToHash(std::string_view name) { return animatorParameterId(name); }

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Keeps the values of the parameters the new controller declares with the same name and
    // type; every layer restarts in its default state. Giving the held controller again does
    // nothing.
    void setController(std::shared_ptr<const AnimatorController> controller);

    void setFloat(std::string_view name, float value) { setFloat(stringToHash(name), value, name); }
    void setFloat(int id, float value) { setFloat(id, value, {}); }
    void setInteger(std::string_view name, int value) {
        setInteger(stringToHash(name), value, name);
    }
    void setInteger(int id, int value) { setInteger(id, value, {}); }
    void setBool(std::string_view name, bool value) { setBool(stringToHash(name), value, name); }
    void setBool(int id, bool value) { setBool(id, value, {}); }
    // A trigger stays set until a transition that tests it is taken, or until it is reset.
    void setTrigger(std::string_view name) { setTrigger(stringToHash(name), true, name); }
    void setTrigger(int id) { setTrigger(id, true, {}); }
    void resetTrigger(std::string_view name) { setTrigger(stringToHash(name), false, name); }
    void resetTrigger(int id) { setTrigger(id, false, {}); }

    float getFloat(std::string_view name) const { return getFloat(stringToHash(name), name); }
    float getFloat(int id) const { return getFloat(id, {}); }
    int getInteger(std::string_view name) const { return getInteger(stringToHash(name), name); }
    int getInteger(int id) const { return getInteger(id, {}); }
    // Reads bools and triggers.
    bool getBool(std::string_view name) const { return getBool(stringToHash(name), name); }
    bool getBool(int id) const { return getBool(id, {}); }

    // Jumps to a state at once, with no transition, `normalizedTime` lengths into it; its pose
    // is written at the next update. An unknown state or layer is logged and ignored.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // Empty for a layer the controller lacks, or without a controller.
    std::string_view currentStateName(int layer = 0) const;
    bool isInState(int layer, std::string_view state) const;
    // Lengths of the current state run so far; past 1 once a looping state has wrapped.
    float normalizedTime(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Multiplies the game time the states advance by.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    friend class AnimationSystem;

    struct LayerState {
        int state = 0;
        float seconds = 0.0f;
    };

    // One frame: advance the layers by `dt` game seconds, take the transitions, write poses.
    void advance(float dt);
    bool takeTransition(const AnimatorLayer& layer, LayerState& current);
    bool holds(const TransitionCondition& condition) const;
    const AnimatorState* currentState(int layer) const;

    void setFloat(int id, float value, std::string_view label);
    void setInteger(int id, int value, std::string_view label);
    void setBool(int id, bool value, std::string_view label);
    void setTrigger(int id, bool value, std::string_view label);
    float getFloat(int id, std::string_view label) const;
    int getInteger(int id, std::string_view label) const;
    bool getBool(int id, std::string_view label) const;
    // The index of a declared parameter of the wanted type, or -1 after a warning. `label` is
    // the name the caller used, empty when it passed an id.
    int index(int id, std::string_view label, AnimatorParameterType wanted,
              bool triggerToo = false) const;
    void warnOnce(int id, const std::string& message) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<LayerState> layers_;
    float speed_ = 1.0f;
    BoneCache bones_;
    mutable std::unordered_set<int> warned_;
};

} // namespace brawn
