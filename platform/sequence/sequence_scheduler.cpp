/*
 * Drives coroutines in steps: start() runs the first step at once, and each of the three pass
 * methods calls resumeWhere() to resume the entries whose wait is over. After a step the entry is
 * either finished or armed, which records when its new wait began and, for seconds waits, when it
 * ends. An ended entry is marked done, and prune() erases it from the list later.
 */
#include "platform/sequence/sequence_scheduler.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/error_reporter.h"
#include "platform/time/time.h"

namespace brawn {

namespace {
// Game time adds up frame times in floating point; a deadline this close counts as reached.
constexpr double deadlineSlack = 1e-7;
} // namespace

// Coroutine handles do not free their frames, so the frames still alive are destroyed here.
SequenceScheduler::~SequenceScheduler() {
    stopAll();
}

// Takes the coroutine frame over from the sequence; from release() on, finish() is what destroys
// it.
SequenceId SequenceScheduler::start(Component& owner, Sequence sequence) {
    if (!sequence) {
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    // A copy, so that step() can report a failure without touching the owner, which the step
    // itself may have ended.
    entry->ownerName = owner.name();
    entry->handle = sequence.release();
    // Refers to the heap object, so it stays valid when the step starts further sequences and the
    // vector grows.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    return step(e) ? e.id : 0;
}

bool SequenceScheduler::step(Entry& e) {
    // While this is set, a stop only marks the entry: destroying a coroutine that is not suspended
    // is undefined behaviour.
    e.resuming = true;
    e.handle.resume();
    e.resuming = false;
    if (e.done) { // stopped from inside its own step
        finish(e);
        return false;
    }
    if (e.handle.done()) {
        // The local exception pointer keeps the error alive apart from the promise, which goes
        // with the frame in finish().
        if (auto error = e.handle.promise().error) {
            errors_.guarded(e.ownerName, "timed sequence", [&] { std::rethrow_exception(error); });
        }
        finish(e);
        return false;
    }
    arm(e);
    return true;
}

// Turns the wait left in the promise by co_await into a mark and, for seconds waits, a deadline. A
// physics wait begun before the first step has mark 0 and resumes in pass 1; if it waits again
// during that pass, its mark is 1 and it needs pass 2.
void SequenceScheduler::arm(Entry& e) {
    e.wait = e.handle.promise().pending;
    switch (e.wait.kind) {
    case Wait::Kind::GameSeconds:
        e.deadline = time_.time() + e.wait.seconds;
        e.mark = static_cast<std::uint64_t>(time_.frameCount());
        break;
    case Wait::Kind::RealSeconds:
        e.deadline = time_.realtimeSinceStartup() + e.wait.seconds;
        e.mark = static_cast<std::uint64_t>(time_.frameCount());
        break;
    case Wait::Kind::NextFrame:
        e.mark = static_cast<std::uint64_t>(time_.frameCount());
        break;
    case Wait::Kind::PhysicsStep:
        e.mark = physicsPasses_;
        break;
    case Wait::Kind::EndOfFrame:
        e.mark = endOfFramePasses_;
        break;
    }
}

void SequenceScheduler::finish(Entry& e) {
    e.done = true;
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

// An unknown or ended id has no effect, nor has the 0 that start() returns, since ids begin at 1.
void SequenceScheduler::stop(SequenceId id) {
    for (auto& e : entries_) {
        if (e->id == id && !e->done) {
            if (e->resuming) {
                e->done = true; // destroyed once its step returns
            } else {
                finish(*e);
            }
        }
    }
}

void SequenceScheduler::stopOwnedBy(const Component& owner) {
    for (auto& e : entries_) {
        if (e->owner == &owner && !e->done) {
            if (e->resuming) {
                e->done = true;
            } else {
                finish(*e);
            }
        }
    }
}

void SequenceScheduler::stopAll() {
    for (auto& e : entries_) {
        if (!e->done) {
            if (e->resuming) {
                e->done = true;
            } else {
                finish(*e);
            }
        }
    }
    prune();
}

bool SequenceScheduler::isRunning(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->done; });
}

std::size_t SequenceScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; }));
}

void SequenceScheduler::resumeWhere(Wait::Kind kind, std::uint64_t passes) {
    const std::size_t count = entries_.size(); // sequences started now wait for a later pass
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed afresh each time, because a step may start sequences and so reallocate the
        // vector.
        Entry& e = *entries_[i];
        if (e.done || e.resuming) {
            continue;
        }
        bool ready = false;
        switch (e.wait.kind) {
        case Wait::Kind::GameSeconds:
            // Seconds waits are checked in the frame pass. Even a wait of 0 begun in frame 10 has
            // mark 10 and resumes in frame 11 at the earliest. The slack lets ten frames of 0.1,
            // which add up to just under 1, meet a deadline of 1.
            ready = kind == Wait::Kind::NextFrame && e.mark < passes &&
                    time_.time() + deadlineSlack >= e.deadline;
            break;
        case Wait::Kind::RealSeconds:
            ready = kind == Wait::Kind::NextFrame && e.mark < passes &&
                    time_.realtimeSinceStartup() + deadlineSlack >= e.deadline;
            break;
        default:
            ready = e.wait.kind == kind && e.mark < passes;
            break;
        }
        if (ready) {
            step(e);
        }
    }
    prune();
}

void SequenceScheduler::afterPhysicsStep() {
    ++physicsPasses_;
    resumeWhere(Wait::Kind::PhysicsStep, physicsPasses_);
}

void SequenceScheduler::afterFrame() {
    resumeWhere(Wait::Kind::NextFrame, static_cast<std::uint64_t>(time_.frameCount()));
}

void SequenceScheduler::atEndOfFrame() {
    ++endOfFramePasses_;
    resumeWhere(Wait::Kind::EndOfFrame, endOfFramePasses_);
}

// An entry inside its own step is kept even when done, as step() still uses it.
void SequenceScheduler::prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return e->done && !e->resuming; }),
                   entries_.end());
}

} // namespace brawn
