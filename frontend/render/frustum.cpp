/*
 * Cuts six inward-facing planes out of a view-projection matrix and tests bounding spheres against
 * them.
 */
#include "frontend/render/frustum.h"

namespace brawn::frontend {

Frustum::Frustum(const Mat4& m) {
    const auto row = [&m](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vec4 x = row(0);
    const Vec4 y = row(1);
    const Vec4 z = row(2);
    const Vec4 w = row(3);
    // A point is in view when each of x, y and z lies between -w and w, so w + x >= 0 is the left
    // plane, and so on.
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (Vec4& p : planes_) {
        // Unit normals make the plane test a true distance, comparable with a radius.
        const float length = glm::length(Vec3(p));
        if (length > 0) {
            p /= length;
        }
    }
}

// A sphere near a corner can pass while out of view; that costs a draw but never drops a visible
// mesh.
bool Frustum::mayHold(Vec3 centre, float radius) const {
    for (const Vec4& p : planes_) {
        if (glm::dot(Vec3(p), centre) + p.w < -radius) {
            return false;
        }
    }
    return true;
}

} // namespace brawn::frontend
