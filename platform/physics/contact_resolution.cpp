/*
 * Separates two touching solids and removes their closing velocity in one go. Everything is
 * weighted by inverse mass, where zero stands for an immovable side, so one formula covers static,
 * kinematic and simulated partners.
 */
#include "platform/physics/contact_resolution.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

namespace brawn {

namespace {

float inverseMass(const Rigidbody* body) {
    return body && body->isSimulated() ? 1.0f / body->mass() : 0.0f;
}

Vec3 velocityOf(const Rigidbody* body) {
    return body && body->isSimulated() ? body->velocity() : Vec3{0};
}

// A zero share also covers a null body, so the pointer is used only when it is valid.
void push(Rigidbody* body, float share, Vec3 offset, Vec3 velocityChange) {
    if (share > 0) {
        body->transform().translate(offset * share);
        body->setVelocity(body->velocity() + velocityChange * share);
    }
}

} // namespace

void resolveContact(Rigidbody* first, Rigidbody* second, const ShapeOverlap& overlap,
                    float friction) {
    const float invFirst = inverseMass(first);
    const float invSecond = inverseMass(second);
    const float invTotal = invFirst + invSecond;
    // Neither side can move, and the divisions below would be by zero.
    if (invTotal <= 0) {
        return;
    }
    const Vec3 n = overlap.normal;
    const Vec3 relative = velocityOf(first) - velocityOf(second);
    const float approach = glm::dot(relative, n);
    Vec3 impulse{0};
    // The normal points from second to first, so a negative value means they are closing in;
    // bodies already parting keep their velocities.
    if (approach < 0) {
        const float normalImpulse = -approach / invTotal;
        impulse = n * normalImpulse;
        const Vec3 sliding = relative - n * approach;
        const float slidingSpeed = glm::length(sliding);
        if (slidingSpeed > math::epsilon) {
            // The first term is the impulse that would stop the slide completely, so friction can
            // brake the motion but never reverse it.
            const float grip = std::min(slidingSpeed / invTotal, friction * normalImpulse);
            impulse -= sliding / slidingSpeed * grip;
        }
    }
    // Shares are by inverse mass, so the offsets and impulses add up to the whole. Shapes that
    // touch without overlapping are left where they are.
    const Vec3 offset = n * (std::max(overlap.depth, 0.0f) / invTotal);
    // With masses 1 and 3 the total is 4/3; a depth of 0.4 gives an offset of 0.3, so first moves
    // 0.3 and second 0.1 the other way.
    push(first, invFirst, offset, impulse);
    push(second, invSecond, -offset, -impulse);
}

} // namespace brawn
