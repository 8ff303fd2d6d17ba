/*
 * Describes rounded solids as functions that take `along`, from the first ring to the last, and
 * `around`, one full turn, and return a point. Each evaluation blends neighbouring sections into
 * one ring, then finds the point on that ring's outline. The functions hold copies of their
 * inputs, so they can outlive the call that made them, and one can wrap another to move it. The
 * box is such a chain, handed to the mesh builder to sweep.
 */
#include "content/kit/sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brawn::content {

namespace {

// How far the mounds part in the middle, and how wide the parting is.
constexpr float partingDepth = 0.75f;
constexpr float partingWidth = 0.22f;

float catmullRom(float p0, float p1, float p2, float p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                   (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

// Needs at least two sections, since `s.size() - 2` wraps round below that. The cap on `i` lets
// `along` 1 reach the last section with `t` 1. With 7 sections, `along` 0.5 gives x 3 and t 0,
// which is section 3 exactly.
Section between(const std::vector<Section>& s, float along) {
    const float last = static_cast<float>(s.size() - 1);
    const float x = std::clamp(along, 0.0f, 1.0f) * last;
    const auto i = std::min(static_cast<std::size_t>(x), s.size() - 2);
    const float t = x - static_cast<float>(i);
    const Section& p1 = s[i];
    const Section& p2 = s[i + 1];
    // An end section stands in for the neighbour it lacks.
    const Section& p0 = i > 0 ? s[i - 1] : p1;
    const Section& p3 = i + 2 < s.size() ? s[i + 2] : p2;
    auto at = [&](float Section::*field) {
        // Radii never overshoot below zero, so a closing ring stays closed.
        return std::max(0.0f, catmullRom(p0.*field, p1.*field, p2.*field, p3.*field, t));
    };
    return {catmullRom(p0.at, p1.at, p2.at, p3.at, t), at(&Section::across), at(&Section::deep),
            catmullRom(p0.forward, p1.forward, p2.forward, p3.forward, t), at(&Section::mounds)};
}

// The sign stays outside the power, because a negative base with a fractional exponent gives NaN.
float superPower(float v, float exponent) {
    return std::copysign(std::pow(std::abs(v), exponent), v);
}

} // namespace

Surface lathe(std::vector<Section> sections, float roundness) {
    return [sections = std::move(sections), roundness](float along, float around) {
        const Section ring = between(sections, along);
        const float theta = 2 * std::numbers::pi_v<float> * around;
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        // At 45 degrees the cosine is 0.71; roundness 2 leaves it so, while roundness 4 takes its
        // square root, 0.84, pushing the ring out towards a corner.
        const float x = ring.across * superPower(c, 2 / roundness);
        float z = ring.deep * superPower(s, 2 / roundness);
        // Only the front half swells, and `s * s` fades the swelling to nothing at the sides, so
        // it meets the back without a step. At x 0 a quarter of it is left. The test on `across`
        // keeps a closed ring from dividing by zero.
        if (s > 0 && ring.mounds > 0 && ring.across > 0) {
            const float middle = x / (partingWidth * ring.across);
            z += ring.mounds * s * s * (1 - partingDepth * std::exp(-middle * middle));
        }
        return Vec3(x, ring.at, z + ring.forward);
    };
}

Surface placedSurface(Surface surface, const Mat4& placement) {
    return [surface = std::move(surface), placement](float along, float around) {
        return Vec3(placement * Vec4(surface(along, around), 1));
    };
}

// Three sections give 5 rings: the three themselves and one in each of the two gaps.
int ringsFor(const std::vector<Section>& sections) {
    return static_cast<int>(sections.size()) * 2 - 1;
}

void roundedBox(MeshBuilder& b, Vec3 at, Vec3 size, Vec3 degrees) {
    const Vec3 h = size * 0.5f;
    // Half the smallest half-width, so `h.x - r` and `h.z - r` stay positive for any positive
    // size.
    const float r = std::min({h.x, h.y, h.z}) * 0.5f;
    // Squarish rings: flat faces, with the corners and the top and bottom edges rounded.
    b.sweep(7, 16,
            placedSurface(lathe({{h.y, 0, 0},
                                 {h.y, h.x - r, h.z - r},
                                 {h.y - r * 0.3f, h.x - r * 0.3f, h.z - r * 0.3f},
                                 {0, h.x, h.z},
                                 {-h.y + r * 0.3f, h.x - r * 0.3f, h.z - r * 0.3f},
                                 {-h.y, h.x - r, h.z - r},
                                 {-h.y, 0, 0}},
                                4.0f),
                          placed(at, Vec3(1), degrees)));
}

} // namespace brawn::content
