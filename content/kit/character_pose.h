#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace brawn {
class PoseContext;
} // namespace brawn

namespace brawn::content {

// Pose helpers for the bones of a character model (see character_model.h). Directions and
// positions are in the space of the hips for arms and of the rig for legs; `side` is "L" or
// "R". Every character's arms are as long, so one pose fits them all.

// The upper arm along `upper`, the elbow bent by `elbowDegrees` toward `bendToward` (0 keeps
// the arm straight).
void aimArm(PoseContext& pose, std::string_view side, Vec3 upper, Vec3 bendToward,
            float elbowDegrees);
// The centre of the fist at `fist` from the shoulder (as near as the arm reaches), the elbow
// falling toward `elbowToward`.
void reachArm(PoseContext& pose, std::string_view side, Vec3 fist, Vec3 elbowToward);
// Where an arm posed by aimArm holds the centre of its fist, from the shoulder.
Vec3 aimedFist(Vec3 upper, Vec3 bendToward, float elbowDegrees);
// For fists hung from aim bones (FistMount::AimBone): the fist at `fist` from the shoulder.
void placeFist(PoseContext& pose, std::string_view side, Vec3 fist);

// The leg swung forward by `swingDegrees` (back when negative) and the knee bent back by
// `kneeDegrees`.
void bendLeg(PoseContext& pose, std::string_view side, float swingDegrees, float kneeDegrees);

// Where a rotation of the arm's resting direction points it: `degrees` turn +z as transforms
// turn, the way the training poses aim the fist.
Vec3 aimedAlong(Vec3 degrees);

} // namespace brawn::content
