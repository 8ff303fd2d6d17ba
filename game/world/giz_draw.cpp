/*
 * Builds the two debug boxes of an object from its transform.
 */
#include "game/world/giz_draw.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/transform.h"

namespace brawn {

std::array<OverlayBox, 2> GizDraw::overlay() const {
    const Transform& t = transform();
    // Read right to left: scale, rotate, then move. transformPoint has already placed center, so
    // the boxes themselves stay at 0.
    const Mat4 frame = glm::translate(Mat4{1}, t.transformPoint(center)) *
                       glm::mat4_cast(t.rotation()) * glm::scale(Mat4{1}, t.lossyScale());
    const Vec3 size = halfExtents * 2.0f;
    return {OverlayBox{frame, Vec3{0}, size, cl, true},
            OverlayBox{frame, Vec3{0}, size, cl, false}};
}

} // namespace brawn
