/*
 * Computes how two world-space shapes touch and answers nearest-point and bounding queries on
 * them. findOverlap picks a routine by the pair of shape kinds; each returns nothing when the gap
 * exceeds the tolerance, and otherwise a normal that pushes its first shape out of its second, a
 * depth and at least one point. Depth is negative for a gap within the tolerance. Box work is done
 * in the box's own frame, where its faces line up with the coordinate axes.
 */
#include "platform/physics/shape_overlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace brawn {

namespace {

Vec3 toBoxSpace(const BoxShape& box, Vec3 p) {
    // The axes are perpendicular unit vectors, so the transpose is the inverse rotation.
    return glm::transpose(box.axes) * (p - box.center);
}

Vec3 fromBoxSpace(const BoxShape& box, Vec3 local) {
    return box.center + box.axes * local;
}

bool insideBox(const BoxShape& box, Vec3 p, float tolerance) {
    const Vec3 local = toBoxSpace(box, p);
    for (int i = 0; i < 3; ++i) {
        if (std::abs(local[i]) > box.halfExtents[i] + tolerance) {
            return false;
        }
    }
    return true;
}

std::array<Vec3, 8> corners(const BoxShape& box) {
    std::array<Vec3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the side on one axis: i = 5 (binary 101) gives +x, -y, +z.
        const Vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        out[i] = fromBoxSpace(box, sign * box.halfExtents);
    }
    return out;
}

// Half the length of the box's shadow on a unit axis, which is what the separating-axis test
// compares.
float projectedRadius(const BoxShape& box, Vec3 axis) {
    float r = 0;
    for (int i = 0; i < 3; ++i) {
        r += box.halfExtents[i] * std::abs(glm::dot(box.axes[i], axis));
    }
    return r;
}

std::optional<ShapeOverlap> spheres(const SphereShape& a, const SphereShape& b, float tolerance) {
    const Vec3 d = a.center - b.center;
    const float distance = glm::length(d);
    const float reach = a.radius + b.radius;
    if (distance > reach + tolerance) {
        return std::nullopt;
    }
    // Concentric spheres have no preferred way out; up is as good as any and keeps stacks stable.
    const Vec3 n = distance > math::epsilon ? d / distance : math::up;
    const Vec3 onA = a.center - n * a.radius;
    const Vec3 onB = b.center + n * b.radius;
    // The point is midway between the two facing surfaces. Radii 1 and 0.5 with centres 1.2 apart
    // give a depth of 0.3.
    return ShapeOverlap{n, reach - distance, {(onA + onB) * 0.5f}};
}

std::optional<ShapeOverlap> sphereInBox(const SphereShape& s, const BoxShape& box,
                                        float tolerance) {
    const Vec3 local = toBoxSpace(box, s.center);
    const Vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    // Clamping changes the centre only when it lies outside the box, and the clamped position is
    // then the nearest surface point.
    if (clamped != local) {
        const Vec3 surface = fromBoxSpace(box, clamped);
        const Vec3 d = s.center - surface;
        const float distance = glm::length(d);
        if (distance > s.radius + tolerance) {
            return std::nullopt;
        }
        return ShapeOverlap{d / distance, s.radius - distance, {surface}};
    }
    // The centre is inside: leave through the nearest face.
    int face = 0;
    // Finds the face with the smallest distance from the centre, which gives the shortest way out;
    // on a tie the lower axis stays chosen.
    float nearest = box.halfExtents[0] - std::abs(local[0]);
    for (int i = 1; i < 3; ++i) {
        const float gap = box.halfExtents[i] - std::abs(local[i]);
        if (gap < nearest) {
            nearest = gap;
            face = i;
        }
    }
    const float sign = local[face] >= 0 ? 1.0f : -1.0f;
    Vec3 onFace = local;
    onFace[face] = sign * box.halfExtents[face];
    // The centre must reach the face and then go one radius further: half extent 1, centre at 0.8
    // and radius 0.5 give a depth of 0.2 + 0.5 = 0.7.
    return ShapeOverlap{box.axes[face] * sign, s.radius + nearest, {fromBoxSpace(box, onFace)}};
}

// Separating-axis test: two boxes are apart exactly when their shadows are apart on one of 15
// axes, three face axes from each and nine cross products of edges. The axis with the least
// overlap gives the normal and depth.
std::optional<ShapeOverlap> boxes(const BoxShape& a, const BoxShape& b, float tolerance) {
    const Vec3 between = b.center - a.center;
    float best = std::numeric_limits<float>::infinity();
    Vec3 bestAxis{0, 1, 0};
    const auto test = [&](Vec3 axis, bool edge) {
        const float length = glm::length(axis);
        if (length < 1e-3f) {
            return true; // parallel edges: their face axes already decide
        }
        axis /= length;
        const float overlap =
            projectedRadius(a, axis) + projectedRadius(b, axis) - std::abs(glm::dot(between, axis));
        // One axis with a gap beyond the tolerance proves the boxes apart, so false ends the whole
        // test.
        if (overlap < -tolerance) {
            return false;
        }
        // Face axes win near-ties, so boxes resting on each other keep a steady normal.
        const bool better = edge ? overlap < best * 0.95f - 1e-4f : overlap < best;
        // With a best of 0.2 from a face, an edge axis must come below 0.2 * 0.95 - 0.0001 =
        // 0.1899 to replace it.
        if (better) {
            best = overlap;
            bestAxis = axis;
        }
        return true;
    };
    // Face axes go first, so the edge axes have a finite best to be measured against.
    for (int i = 0; i < 3; ++i) {
        if (!test(a.axes[i], false) || !test(b.axes[i], false)) {
            return std::nullopt;
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!test(glm::cross(a.axes[i], b.axes[j]), true)) {
                return std::nullopt;
            }
        }
    }
    ShapeOverlap out;
    // The sign of an axis is arbitrary; between runs from a to b, so an axis pointing that way is
    // reversed to push a out of b.
    out.normal = glm::dot(between, bestAxis) > 0 ? -bestAxis : bestAxis;
    out.depth = best;
    // Corners of the two boxes can coincide, as with equal boxes stacked exactly, and each place
    // is to be listed once.
    const auto add = [&](Vec3 p) {
        const bool known = std::any_of(out.points.begin(), out.points.end(),
                                       [&](Vec3 q) { return glm::length(p - q) < 1e-4f; });
        if (!known) {
            out.points.push_back(p);
        }
    };
    for (Vec3 p : corners(a)) {
        if (insideBox(b, p, tolerance)) {
            add(p);
        }
    }
    for (Vec3 p : corners(b)) {
        if (insideBox(a, p, tolerance)) {
            add(p);
        }
    }
    if (out.points.empty()) {
        // Crossing edges: no corner is inside, so take the middle of the nearest points.
        const Vec3 onB = closestPoint(b, a.center);
        const Vec3 onA = closestPoint(a, onB);
        out.points.push_back((onA + onB) * 0.5f);
    }
    return out;
}

std::optional<ShapeOverlap> flipped(std::optional<ShapeOverlap> overlap) {
    if (overlap) {
        overlap->normal = -overlap->normal;
    }
    return overlap;
}

} // namespace

std::optional<ShapeOverlap> findOverlap(const CollisionShape& a, const CollisionShape& b,
                                        float tolerance) {
    if (const auto* sa = std::get_if<SphereShape>(&a)) {
        if (const auto* sb = std::get_if<SphereShape>(&b)) {
            return spheres(*sa, *sb, tolerance);
        }
        return sphereInBox(*sa, std::get<BoxShape>(b), tolerance);
    }
    const auto& ba = std::get<BoxShape>(a);
    if (const auto* sb = std::get_if<SphereShape>(&b)) {
        // sphereInBox pushes the sphere out of the box, but here the box comes first, so the
        // normal is turned round.
        return flipped(sphereInBox(*sb, ba, tolerance));
    }
    return boxes(ba, std::get<BoxShape>(b), tolerance);
}

Vec3 closestPoint(const CollisionShape& shape, Vec3 point) {
    if (const auto* s = std::get_if<SphereShape>(&shape)) {
        const Vec3 d = point - s->center;
        const float distance = glm::length(d);
        // Points inside are returned unchanged, which also keeps a point at the very centre from
        // causing a division by zero.
        return distance <= s->radius ? point : s->center + d * (s->radius / distance);
    }
    const auto& box = std::get<BoxShape>(shape);
    // Clamping in box space moves only the coordinates beyond a face, so an inside point comes
    // back as itself, up to rounding.
    return fromBoxSpace(box, glm::clamp(toBoxSpace(box, point), -box.halfExtents, box.halfExtents));
}

float boundingRadius(const CollisionShape& shape) {
    if (const auto* s = std::get_if<SphereShape>(&shape)) {
        return s->radius;
    }
    // The half diagonal reaches the corners at any rotation: half extents 3, 4 and 12 give 13.
    return glm::length(std::get<BoxShape>(shape).halfExtents);
}

Vec3 shapeCenter(const CollisionShape& shape) {
    return std::visit([](const auto& s) { return s.center; }, shape);
}

} // namespace brawn
