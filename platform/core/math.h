#pragma once

// Vector, quaternion and colour types of the engine, with the few operations whose exact
// semantics the game relies on. The world is left-handed: x right, y up, z forward.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brawn {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
};

namespace math {

inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr float epsilon = 1e-5f;

Quat identity();
// Rotation from angles in degrees, applied about z, then x, then y.
Quat fromEuler(Vec3 degrees);
// Angles in degrees, each in [0, 360), inverse of fromEuler.
Vec3 toEuler(Quat q);
// A rotation whose forward axis points along `forward` with its up axis as near `up` as possible.
Quat lookRotation(Vec3 forward, Vec3 up = math::up);
Quat slerp(Quat a, Quat b, float t);   // t clamped to [0, 1]
float lerp(float a, float b, float t); // t clamped to [0, 1]
Vec3 lerp(Vec3 a, Vec3 b, float t);    // t clamped to [0, 1]
Color lerp(Color a, Color b, float t); // t clamped to [0, 1]
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
// Critically damped spring toward `target`; `velocity` carries the state between calls.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float clamp01(float v);
float angleBetween(Quat a, Quat b); // degrees
Vec3 normalizedOrZero(Vec3 v);      // zero for a length of 0.00001 or less
Vec2 normalizedOrZero(Vec2 v);
// Rounds halves to the nearest even integer.
int roundToInt(float v);

} // namespace math
} // namespace brawn
