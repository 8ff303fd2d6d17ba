#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/collision_shape.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_mask.h"

namespace brawn {

class Collider;
class Rigidbody;
class Scene;
struct Contact;

// Moves the rigid bodies of the scene by one fixed step and reports the contacts.
//
// Each step: the exits owed from colliders that left since the last step are told; simulated
// bodies take gravity and their forces and move; then every pair of colliders in the world is
// tested (colliders of one object or of one body never pair). Solid pairs with a simulated body
// are pushed apart. Pairs that stopped touching are told first (trigger exit), then pairs that
// started (trigger enter when either side is a trigger, contact enter when both are solid),
// each in the creation order of their colliders. Every component of each collider's object
// hears it, the earlier-created collider's object first. Any two colliders pair, with a body
// or without, so code may move a collider by its transform alone.
//
// A collider that leaves the world (disabled, its object deactivated, or destroyed) ends its
// pairs at once and nothing is told then. At the next step the other side of each trigger pair
// hears onTriggerExit, provided the collider that left is still alive: a destroyed collider
// gives no exit, since no one may be handed a dead component. The side that left hears
// nothing, and it enters afresh if it comes back while still overlapping.
//
// No continuous detection: a body that moves further than the thickness of a collider within
// one step can pass through it.
class PhysicsWorld {
public:
    static constexpr Vec3 gravity{0, -9.81f, 0};
    // Colliders closer than this still touch, so a body at rest does not flicker in and out of
    // contact with what it rests on.
    static constexpr float contactTolerance = 1e-3f;
    // Sliding friction: the braking along a surface is at most this share of the push that
    // stops a body going into it.
    static constexpr float friction = 0.6f;

    // The world reaches the scene only through the colliders and bodies registered with it.
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(float dt);
    // Forgets every contact and every owed exit (the scene was rebuilt).
    void reset();

    // The colliders in the world, triggers included, that reach into the sphere and whose
    // object's layer is in `mask`, in creation order.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius,
                                         LayerMask mask = LayerMask::everything()) const;

private:
    friend class Collider;
    friend class Rigidbody;

    struct Entry {
        Collider* collider;
        Rigidbody* body;
        CollisionShape shape;
        Vec3 center;
        float reach;
    };

    std::uint64_t nextCreationIndex() { return ++created_; }
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    void moveBodies(float dt);
    std::vector<Entry> gather() const;
    std::vector<ContactTracker::Touch> findTouches(std::vector<Entry>& entries) const;
    void tell(const ContactTracker::Event& event);
    void tellSide(Collider& self, Collider& other, const ContactTracker::Event& event);
    static Contact contactFor(Collider& self, Collider& other, const ContactTracker::Event& event);

    std::vector<Ref<Collider>> colliders_; // in creation order
    std::vector<Ref<Rigidbody>> bodies_;
    ContactTracker contacts_;
    std::uint64_t created_ = 0;
};

} // namespace brawn
