#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace brawn {

class Animator;
class BoneCache;
class SceneObject;

// What a state's pose works with while it writes one moment of the state: how far the state
// has run, the animator's parameters, and the bones of the animated object. Bones are named
// as BoneCache finds them (an empty name is the animated object itself); a missing bone is
// skipped, so one bad name does not stop the rest of the pose.
class PoseContext {
public:
    PoseContext(Animator& animator, BoneCache& bones, float time, float seconds);

    // How far through the state, from 0 to 1: it wraps for a looping state and holds at 1
    // once a state that does not loop has ended.
    float time() const { return time_; }
    // Seconds since the state began, scaled by the animator's speed.
    float seconds() const { return seconds_; }
    Animator& animator() const { return animator_; }
    SceneObject& object() const;

    float getFloat(std::string_view parameter) const;
    int getInteger(std::string_view parameter) const;
    bool getBool(std::string_view parameter) const;

    void setPosition(std::string_view bone, Vec3 local);
    void setRotation(std::string_view bone, Quat local);
    void setEulerAngles(std::string_view bone, Vec3 degrees);
    void setScale(std::string_view bone, Vec3 local);
    // A blend shape of the skinned mesh renderer on the bone, by index or by the shape's name;
    // weights run from 0 to 100. A bone without that renderer or shape is skipped.
    void setBlendShapeWeight(std::string_view bone, int shape, float weight);
    void setBlendShapeWeight(std::string_view bone, std::string_view shape, float weight);

private:
    Animator& animator_;
    BoneCache& bones_;
    float time_;
    float seconds_;
};

} // namespace brawn
