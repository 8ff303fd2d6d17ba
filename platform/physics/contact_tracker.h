#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics/shape_overlap.h"

namespace brawn {

class Collider;

// The pairs of colliders that touch, kept from one physics step to the next, so that the world
// can tell when a pair starts and stops touching. A pair is named by its two colliders in
// creation order and by its kind (trigger or solid): a collider that turns into a trigger while
// touching ends its solid pair and starts a trigger pair.
class ContactTracker {
public:
    enum class EventKind { TriggerEnter, TriggerExit, ContactEnter };
    struct Event {
        EventKind kind = EventKind::TriggerEnter;
        // `first` was created before `second`.
        Ref<Collider> first;
        Ref<Collider> second;
        // How they touched: the normal pushes `first` out of `second`. Set for contact enter.
        ShapeOverlap overlap;
        // Exits owed after a collider left the world go to the other side only.
        bool toFirst = true;
        bool toSecond = true;
    };
    struct Touch {
        Collider* first = nullptr;
        Collider* second = nullptr;
        ShapeOverlap overlap;
    };

    // The pairs touching at this step, in creation order. Returns the ends of pairs no longer
    // touching (trigger exits) and then the starts of new ones, each in creation order.
    std::vector<Event> update(const std::vector<Touch>& touching);
    // Marks a start as told; false when its pair has ended since, so it must not be told.
    bool announce(const Event& start);
    // The collider left the world: its pairs end at once, and each trigger pair whose start was
    // told owes the other side an exit.
    void forget(const Collider& collider);
    // The exits owed since the last call, in the order they arose.
    std::vector<Event> takeOwedExits();
    void clear();

private:
    struct Key {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
        bool announced = false;
    };

    static Key keyOf(const Collider& first, const Collider& second);
    static Event exitOf(const Pair& pair);

    std::map<Key, Pair> pairs_;
    std::vector<Event> owed_;
};

} // namespace brawn
