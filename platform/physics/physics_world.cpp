/*
 * Runs the physics step and delivers its events to components. Bodies are moved first, then the
 * colliders are captured as entries, solid pairs are pushed apart while touches are collected, and
 * the contact tracker turns the touches into events. The collider list stays sorted by creation
 * index; pair order, the tracker's keys and the callback order all depend on it. Callbacks may
 * disable or destroy colliders and components, so references are checked again right before they
 * are used.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/contact_resolution.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_overlap.h"

namespace brawn {

PhysicsWorld::PhysicsWorld(Scene&) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(Collider& collider) {
    if (collider.inWorld_) {
        return;
    }
    collider.inWorld_ = true;
    // Dead references must go before the search, because its comparison dereferences every element
    // it looks at.
    std::erase_if(colliders_, [](const auto& c) { return !c; });
    // A collider that comes back has an older index than later ones, so it is inserted at its
    // rank, not appended.
    const auto at = std::upper_bound(
        colliders_.begin(), colliders_.end(), collider.creationIndex_,
        [](std::uint64_t index, const auto& c) { return index < c->creationIndex_; });
    colliders_.insert(at, Ref<Collider>(collider));
}

void PhysicsWorld::remove(Collider& collider) {
    if (!collider.inWorld_) {
        return;
    }
    collider.inWorld_ = false;
    std::erase_if(colliders_, [&](const auto& c) { return !c || c.get() == &collider; });
    // Ends the pairs now, so events already queued in the current step are refused by announce,
    // and trigger partners are owed an exit.
    contacts_.forget(collider);
}

void PhysicsWorld::add(Rigidbody& body) {
    bodies_.emplace_back(body);
}

void PhysicsWorld::remove(Rigidbody& body) {
    std::erase_if(bodies_, [&](const auto& b) { return !b || b.get() == &body; });
}

void PhysicsWorld::step(float dt) {
    for (const auto& exit : contacts_.takeOwedExits()) {
        tell(exit);
    }
    moveBodies(dt);
    std::vector<Entry> entries = gather();
    // All events are computed before the first is told. The entries hold raw pointers and must not
    // be used once callbacks begin, as those may destroy colliders.
    for (const auto& event : contacts_.update(findTouches(entries))) {
        tell(event);
    }
}

// Colliders and bodies stay registered, so pairs that still touch at the next step are reported as
// new.
void PhysicsWorld::reset() {
    contacts_.clear();
}

void PhysicsWorld::moveBodies(float dt) {
    for (const auto& body : bodies_) {
        if (body && body->isSimulated()) {
            body->integrate(dt, gravity);
        }
    }
}

// Captures shape, owning body, centre and reach once per collider, so the pair loop need not walk
// the parents again for each test.
std::vector<PhysicsWorld::Entry> PhysicsWorld::gather() const {
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (const auto& ref : colliders_) {
        if (Collider* c = ref.get()) {
            CollisionShape shape = c->worldShape();
            entries.push_back(
                {c, c->attachedRigidbody(), shape, shapeCenter(shape), boundingRadius(shape)});
        }
    }
    return entries;
}

std::vector<ContactTracker::Touch> PhysicsWorld::findTouches(std::vector<Entry>& entries) const {
    // Brings every entry carried by a pushed body up to date, so later pairs are tested against
    // corrected positions. The reach stays valid because a push only translates. Entries are
    // changed in place, which keeps the references held by the loop below usable.
    const auto refresh = [&](const Rigidbody* moved) {
        for (Entry& e : entries) {
            if (moved && e.body == moved) {
                e.shape = e.collider->worldShape();
                e.center = shapeCenter(e.shape);
            }
        }
    };
    std::vector<ContactTracker::Touch> touching;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Starting after i visits each pair once, with the earlier-created collider as the first
        // side, as the tracker's keys require.
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const Entry& a = entries[i];
            const Entry& b = entries[j];
            if (&a.collider->object() == &b.collider->object() || (a.body && a.body == b.body)) {
                continue;
            }
            // Cheap rejection by bounding spheres, compared squared to avoid a root; the tolerance
            // is included so that this never drops a pair the exact test would accept.
            const float reach = a.reach + b.reach + contactTolerance;
            const Vec3 between = a.center - b.center;
            if (glm::dot(between, between) > reach * reach) {
                continue;
            }
            auto overlap = findOverlap(a.shape, b.shape, contactTolerance);
            if (!overlap) {
                continue;
            }
            // A trigger on either side leaves both bodies untouched, but the touch is still
            // recorded below.
            if (!a.collider->isTrigger() && !b.collider->isTrigger()) {
                Rigidbody* bodyA = a.body;
                Rigidbody* bodyB = b.body;
                resolveContact(bodyA, bodyB, *overlap, friction);
                refresh(bodyA && bodyA->isSimulated() ? bodyA : nullptr);
                refresh(bodyB && bodyB->isSimulated() ? bodyB : nullptr);
            }
            // The overlap is the one measured before the push, so listeners learn how deep the
            // contact was even though the bodies are now apart.
            touching.push_back({a.collider, b.collider, std::move(*overlap)});
        }
    }
    return touching;
}

void PhysicsWorld::tell(const ContactTracker::Event& event) {
    using Kind = ContactTracker::EventKind;
    // An earlier callback in this step may have ended the pair; its start is then dropped. Exits
    // skip this check, since their pair is already erased.
    if (event.kind != Kind::TriggerExit && !contacts_.announce(event)) {
        return;
    }
    // Each side is told only while both colliders live and its own collider is in the world;
    // the callbacks of the first side may have changed that for the second.
    const auto tellIfPresent = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (self && other && self->inWorld_) {
            tellSide(*self, *other, event);
        }
    };
    if (event.toFirst) {
        tellIfPresent(event.first, event.second);
    }
    if (event.toSecond) {
        tellIfPresent(event.second, event.first);
    }
}

void PhysicsWorld::tellSide(Collider& self, Collider& other, const ContactTracker::Event& event) {
    using Kind = ContactTracker::EventKind;
    const Ref<Collider> otherRef(other);
    // A copy of the component list, because a callback may add or remove components while the loop
    // runs.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : self.object().components()) {
        listeners.emplace_back(c.get());
    }
    // Built once before any callback, so every listener receives the same contact.
    const Contact contact =
        event.kind == Kind::ContactEnter ? contactFor(self, other, event) : Contact{};
    for (const auto& ref : listeners) {
        Component* c = ref.get();
        // Checked anew for each listener, since the one before may have destroyed or disabled this
        // component, or destroyed the other collider.
        if (!c || !c->activated_ || !c->isActiveAndEnabled() || !otherRef) {
            continue;
        }
        switch (event.kind) {
        case Kind::TriggerEnter:
            c->runTriggerEnter(other);
            break;
        case Kind::TriggerExit:
            c->runTriggerExit(other);
            break;
        case Kind::ContactEnter:
            c->runContactEnter(contact);
            break;
        }
    }
}

Contact PhysicsWorld::contactFor(Collider& self, Collider& other,
                                 const ContactTracker::Event& event) {
    // The stored normal pushes first out of second, so the second side gets it reversed; both thus
    // see the direction that leads out of the other.
    const bool isFirst = event.first.get() == &self;
    const Vec3 normal = isFirst ? event.overlap.normal : -event.overlap.normal;
    Contact contact;
    contact.thisCollider = self;
    contact.collider = other;
    contact.object = Ref<SceneObject>(other.object());
    for (Vec3 p : event.overlap.points) {
        // Separation is the negated depth: a depth of 0.05 becomes -0.05, while a gap of 0.0005
        // within the tolerance has depth -0.0005 and becomes 0.0005.
        contact.points.push_back({p, normal, -event.overlap.depth});
    }
    return contact;
}

// Shapes are built from the transforms at the time of the call, so moves made since the last step
// count. The tolerance is zero: a collider that exactly touches the sphere is found, one just
// beyond it is not.
std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius,
                                                   LayerMask mask) const {
    const CollisionShape probe = SphereShape{center, radius};
    std::vector<Collider*> found;
    for (const auto& ref : colliders_) {
        Collider* c = ref.get();
        if (c && mask.contains(c->object().layer()) && findOverlap(probe, c->worldShape(), 0)) {
            found.push_back(c);
        }
    }
    return found;
}

} // namespace brawn
