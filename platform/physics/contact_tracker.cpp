/*
 * Compares the touching pairs of each step with the remembered ones and turns the differences into
 * events. A pair is stored as soon as it touches but counts as announced only once the world calls
 * announce just before telling it. Trigger exits are produced only for announced pairs, so no
 * listener gets an exit for an enter that was dropped.
 */
#include "platform/physics/contact_tracker.h"

#include <set>

#include "platform/physics/collider.h"

namespace brawn {

ContactTracker::Key ContactTracker::keyOf(const Collider& first, const Collider& second) {
    return {first.creationIndex_, second.creationIndex_, first.isTrigger() || second.isTrigger()};
}

ContactTracker::Event ContactTracker::exitOf(const Pair& pair) {
    Event exit;
    exit.kind = EventKind::TriggerExit;
    exit.first = pair.first;
    exit.second = pair.second;
    return exit;
}

std::vector<ContactTracker::Event> ContactTracker::update(const std::vector<Touch>& touching) {
    std::set<Key> now;
    for (const Touch& t : touching) {
        now.insert(keyOf(*t.first, *t.second));
    }
    std::vector<Event> events;
    // The map is ordered by creation indices, so the exits come out in creation order without
    // sorting.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (now.count(it->first)) {
            ++it;
            continue;
        }
        if (it->first.trigger && it->second.announced) {
            events.push_back(exitOf(it->second));
        }
        it = pairs_.erase(it);
    }
    for (const Touch& t : touching) {
        const Key key = keyOf(*t.first, *t.second);
        // A failed insertion means the pair was already touching at the last step, so nothing new
        // has started.
        if (!pairs_.emplace(key, Pair{t.first, t.second, false}).second) {
            continue;
        }
        Event start;
        start.kind = key.trigger ? EventKind::TriggerEnter : EventKind::ContactEnter;
        start.first = t.first;
        start.second = t.second;
        start.overlap = t.overlap;
        events.push_back(std::move(start));
    }
    return events;
}

bool ContactTracker::announce(const Event& start) {
    const Collider* first = start.first.get();
    const Collider* second = start.second.get();
    if (!first || !second) {
        return false;
    }
    // Looks up by the kind of the event, not by the colliders' present trigger flags, which a
    // callback may have switched since update.
    const auto it = pairs_.find(
        {first->creationIndex_, second->creationIndex_, start.kind == EventKind::TriggerEnter});
    if (it == pairs_.end() || it->second.announced) {
        return false;
    }
    it->second.announced = true;
    return true;
}

void ContactTracker::forget(const Collider& collider) {
    const std::uint64_t index = collider.creationIndex_;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first != index && it->first.second != index) {
            ++it;
            continue;
        }
        if (it->first.trigger && it->second.announced) {
            Event exit = exitOf(it->second);
            // Only the side that stayed is told: if the leaving collider is second, toFirst is
            // true and toSecond false.
            exit.toFirst = it->first.second == index;
            exit.toSecond = it->first.first == index;
            owed_.push_back(std::move(exit));
        }
        it = pairs_.erase(it);
    }
}

std::vector<ContactTracker::Event> ContactTracker::takeOwedExits() {
    // Swapping empties the list before any exit is told, so exits that arise during those
    // callbacks wait for the next call.
    std::vector<Event> out;
    out.swap(owed_);
    return out;
}

void ContactTracker::clear() {
    pairs_.clear();
    owed_.clear();
}

} // namespace brawn
