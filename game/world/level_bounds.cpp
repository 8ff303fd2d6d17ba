/*
 * Works with two separate sets of scene objects: the markers give a box for display, the six
 * borders give the range for clamping and mapping. Positions are read afresh on each call, so
 * moved borders or markers count at once. GiveWorldPos and provideLocalCoordinates undo each other
 * in y and z while the borders differ; x is the middle one way and 0 the other.
 */
#include "game/world/level_bounds.h"

#include <stdexcept>

#include "platform/core/transform.h"
#include "platform/render/bounds.h"

namespace brawn {

namespace {
Bounds markerBox(const std::vector<Ref<Transform>>& markers) {
    if (markers.empty()) {
        throw std::out_of_range("a play volume needs at least one marker");
    }
    // Starts at the first marker, since a box started at the origin would take in the origin too.
    Bounds box{markers.front()->position(), Vec3{0}};
    for (const auto& marker : markers) {
        box.encapsulate(marker->position());
    }
    return box;
}

float clampAxis(float v, float low, float high) {
    if (v < low) {
        return low;
    }
    if (v > high) {
        return high;
    }
    return v;
}

float fraction(float v, float from, float to) {
    const float span = to - from;
    // With borders at 10 and 30, 15 gives 0.25; equal borders would divide by 0.
    return span == 0 ? 0.0f : (v - from) / span;
}
} // namespace

Vec3 LevelBounds::GetCenterPos() const {
    return markerBox(limiters).center;
}

Vec3 LevelBounds::GetSpread() const {
    return markerBox(limiters).size();
}

Vec3 LevelBounds::GivePosition(Vec3 currentPos) const {
    const Limits& l = allLimits;
    return {clampAxis(currentPos.x, l.leftBorder->position().x, l.rightBorder->position().x),
            clampAxis(currentPos.y, l.downBorder->position().y, l.upBorder->position().y),
            clampAxis(currentPos.z, l.backBorder->position().z, l.forwardBorder->position().z)};
}

Vec3 LevelBounds::GiveWorldPos(Vec2 drawPosition) const {
    const Limits& l = allLimits;
    const float down = l.downBorder->position().y;
    const float back = l.backBorder->position().z;
    return {(l.rightBorder->position().x + l.leftBorder->position().x) * 0.5f,
            down + drawPosition.y * (l.upBorder->position().y - down),
            back + drawPosition.x * (l.forwardBorder->position().z - back)};
}

Vec3 LevelBounds::provideLocalCoordinates(const Transform& thisTransform) const {
    const Limits& l = allLimits;
    const Vec3 p = thisTransform.position();
    return {0, fraction(p.y, l.downBorder->position().y, l.upBorder->position().y),
            fraction(p.z, l.backBorder->position().z, l.forwardBorder->position().z)};
}

std::optional<OverlayBox> LevelBounds::overlay() const {
    // GetCenterPos and GetSpread would throw for an empty list.
    if (limiters.empty()) {
        return std::nullopt;
    }
    return OverlayBox{Mat4{1}, GetCenterPos(), GetSpread(), colrMain, false};
}

} // namespace brawn
