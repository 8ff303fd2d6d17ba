#pragma once

#include <optional>
#include <vector>

#include "game/flow/level_records.h"
#include "game/world/overlay_box.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace brawn {

// The play volume between six borders (left/right bound x, down/up bound y, back/forward bound
// z; each border gives only its own axis): clamps positions into it, and maps the unit square
// onto its vertical middle plane and back. A list of marker objects spans the box a debug view
// shows for it.
class LevelBounds : public Component {
public:
    std::vector<Ref<Transform>> limiters;
    Limits allLimits;
    Color colrMain;

    // The centre of the markers' bounding box; no markers raise std::out_of_range.
    Vec3 GetCenterPos() const;
    // The size of the markers' bounding box; no markers raise std::out_of_range.
    Vec3 GetSpread() const;
    // `currentPos` clamped into the volume, axis by axis; with two borders in the wrong order a
    // value below the first comes out as the first.
    Vec3 GivePosition(Vec3 currentPos) const;
    // The unit square onto the middle plane: x runs from back to forward, y from down to up;
    // values outside [0, 1] extrapolate.
    Vec3 GiveWorldPos(Vec2 drawPosition) const;
    // The way back, as (0, fraction up, fraction forward): the depth comes back in z, not in x.
    // An axis whose two borders coincide gives 0.
    Vec3 provideLocalCoordinates(const Transform& thisTransform) const;
    // The markers' box in colrMain, once there are markers.
    std::optional<OverlayBox> overlay() const;
};

} // namespace brawn
