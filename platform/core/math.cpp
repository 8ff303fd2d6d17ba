/*
 * Implements the rotation, interpolation and smoothing helpers on top of glm. Angles are degrees
 * at the interface and radians inside. The functions keep no state; smoothDamp() hands its
 * velocity back to the caller, who must pass it in again at the next step. Degenerate input such
 * as zero lengths or equal rotations is caught before a division.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace brawn::math {

Quat identity() {
    return Quat(1, 0, 0, 0);
}

Quat fromEuler(Vec3 d) {
    const Vec3 r = glm::radians(d);
    // Quaternion products apply from right to left, so z turns first and y last.
    return glm::angleAxis(r.y, up) * glm::angleAxis(r.x, right) * glm::angleAxis(r.z, forward);
}

static float wrapDegrees(float a) {
    // fmod keeps the sign: -450 becomes -90, then 270.
    a = std::fmod(a, 360.0f);
    if (a < 0) {
        a += 360.0f;
    }
    // A tiny negative angle plus 360 can round to 360 itself, so values this close to a full turn
    // become 0.
    if (a >= 360.0f - 1e-4f) {
        a = 0;
    }
    return a;
}

Vec3 toEuler(Quat q) {
    // Inverse of R = Ry * Rx * Rz read off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; row 1 of column 2 is -sin(x).
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart. z
        // stays 0 and y takes the whole turn: (90, 30, 10) comes back as (90, 20, 0), the same
        // rotation.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(Vec3 fwd, Vec3 upHint) {
    if (glm::length(fwd) <= epsilon) {
        return identity();
    }
    const Vec3 f = glm::normalize(fwd);
    Vec3 r = glm::cross(upHint, f);
    if (glm::length(r) <= epsilon) {
        // The hint is zero or parallel to f, so another axis replaces it; for a nearly vertical f,
        // up would be parallel too, hence right.
        r = glm::cross(std::abs(f.y) < 0.99f ? up : right, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Quat slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}

Color lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    // The zero test matters for a negative maxDelta, which the first test lets through to the
    // division.
    if (len <= maxDelta || len == 0.0f) {
        return target;
    }
    return current + d / len * maxDelta;
}

float angleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, hence the abs; the cap keeps rounding above 1 from making
    // acos return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // For rotations 90 degrees apart and a limit of 30, t is 1/3.
    return slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). From 0 toward 10 at rest, with smoothTime 0.5 and dt 0.1, x is 0.4 and
    // e about 0.67; the result is about 0.62 and the velocity about 10.7.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        // out equals target here, so the velocity becomes 0; the floor on dt avoids 0/0.
        velocity = (out - target) / std::max(dt, 1e-6f);
    }
    return out;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

Vec3 normalizedOrZero(Vec3 v) {
    const float len = glm::length(v);
    return len > epsilon ? v / len : Vec3(0);
}

Vec2 normalizedOrZero(Vec2 v) {
    const float len = glm::length(v);
    return len > epsilon ? v / len : Vec2(0);
}

int roundToInt(float v) {
    // nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace brawn::math
