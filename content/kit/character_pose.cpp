/*
 * Turns directions, points and angles for the limbs into rotations and positions of the bones that
 * buildCharacter names. An arm is posed from its angles by aimArm or solved from a fist position
 * by reachArm, which ends in aimArm; aimedFist goes the other way, from angles to the fist. Fist
 * points are measured from the shoulder along the hips' axes.
 */
#include "content/kit/character_pose.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/character_model.h"
#include "platform/animation/pose_context.h"

namespace brawn::content {

namespace {

// A direction across `along`, for when `toward` gives none.
Vec3 across(Vec3 along, Vec3 toward) {
    // Subtracts the part of `toward` that lies along the limb, which is right only if `along` has
    // unit length. A zero or parallel `toward` leaves nothing to normalise, hence the fallback
    // axis below.
    Vec3 side = toward - along * glm::dot(toward, along);
    if (glm::length(side) < math::epsilon) {
        side = glm::cross(along, std::abs(along.x) < 0.9f ? math::right : math::up);
    }
    return glm::normalize(side);
}

// The shoulder's turn that hangs the upper arm (its -y) along `upper` with its elbow bending
// toward `bend` (its +z).
Quat shoulderTurn(Vec3 upper, Vec3 bend) {
    const Vec3 y = -glm::normalize(upper);
    const Vec3 z = across(-y, bend);
    // This order of the cross product keeps the axes right-handed; swapped, the matrix would be a
    // mirror image and no quaternion could hold it.
    const Vec3 x = glm::cross(y, z);
    return glm::quat_cast(glm::mat3(x, y, z));
}

std::string bone(const char* name, std::string_view side) {
    return std::string(name) + std::string(side);
}

} // namespace

void aimArm(PoseContext& pose, std::string_view side, Vec3 upper, Vec3 bendToward,
            float elbowDegrees) {
    pose.setRotation(bone("Shoulder", side), shoulderTurn(upper, bendToward));
    // A negative turn about x swings the hanging forearm toward +z, the side the shoulder turn
    // faced to the bend.
    pose.setEulerAngles(bone("Elbow", side), {-elbowDegrees, 0, 0});
}

void reachArm(PoseContext& pose, std::string_view side, Vec3 fist, Vec3 elbowToward) {
    static const CharacterRig rig = characterRig({});
    const float a = rig.upperArm;
    const float b = rig.forearm;
    const float length = glm::length(fist);
    const Vec3 along = length > math::epsilon ? fist / length : -math::up;
    // Just short of straight, so the elbow keeps the side it bends to.
    const float d = std::clamp(length, std::abs(a - b) + 0.01f, a + b - 0.001f);
    // Law of cosines on the triangle of upper arm, forearm and reach. For a fist 0.9 away: (0.2704
    // + 0.81 - 0.4225) / 0.936 = 0.703, so the upper arm leans about 45 degrees off the line and
    // the elbow bends about 80.
    const float cosShoulder = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
    const float shoulder = std::acos(cosShoulder);
    const Vec3 pole = across(along, elbowToward);
    const Vec3 upper = along * std::cos(shoulder) + pole * std::sin(shoulder);
    const Vec3 lower = glm::normalize(along * d - upper * a);
    const float elbow = std::acos(std::clamp(glm::dot(upper, lower), -1.0f, 1.0f));
    aimArm(pose, side, upper, lower, glm::degrees(elbow));
}

Vec3 aimedFist(Vec3 upper, Vec3 bendToward, float elbowDegrees) {
    static const CharacterRig rig = characterRig({});
    const Vec3 u = glm::normalize(upper);
    const Vec3 bend = across(u, bendToward);
    const float elbow = glm::radians(elbowDegrees);
    // With the upper arm straight down and a 90 degree bend forward this gives (0, -0.52, 0.65).
    return u * rig.upperArm + (u * std::cos(elbow) + bend * std::sin(elbow)) * rig.forearm;
}

void placeFist(PoseContext& pose, std::string_view side, Vec3 fist) {
    const float length = glm::length(fist);
    const Vec3 along = length > math::epsilon ? fist / length : math::forward;
    // Straight up or down, "up" cannot steer the turn: the facing does instead.
    const Vec3 up = std::abs(along.y) > 0.95f ? -math::forward : math::up;
    // This bone exists only with FistMount::AimBone.
    pose.setRotation(bone("Arm", side), math::lookRotation(along, up));
    pose.setPosition(bone("Fist", side), {0, 0, length});
}

void bendLeg(PoseContext& pose, std::string_view side, float swingDegrees, float kneeDegrees) {
    // Positive swing lifts the thigh forward and positive knee folds the shin back, so equal
    // angles leave the shin upright.
    pose.setEulerAngles(bone("Leg", side), {-swingDegrees, 0, 0});
    pose.setEulerAngles(bone("Knee", side), {kneeDegrees, 0, 0});
}

Vec3 aimedAlong(Vec3 degrees) {
    return math::fromEuler(degrees) * math::forward;
}

} // namespace brawn::content
