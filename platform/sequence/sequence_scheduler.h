#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sequence/sequence.h"

namespace brawn {

class Component;
class ErrorReporter;
class Time;

// Runs the timed sequences of one scene: resumes each one when its wait is over, in the order
// they were started, and ends those whose owner goes away. A sequence that throws ends, and
// the failure goes to the error reporter.
class SequenceScheduler {
public:
    SequenceScheduler(const Time& time, ErrorReporter& errors) : time_(time), errors_(errors) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence up to its first wait; returns 0 if it finished within that run.
    SequenceId start(Component& owner, Sequence sequence);
    void stop(SequenceId id);
    void stopOwnedBy(const Component& owner);
    void stopAll();
    bool isRunning(SequenceId id) const;
    std::size_t runningCount() const;

    // Resume points, called by the engine's frame loop.
    void afterPhysicsStep();
    void afterFrame();
    void atEndOfFrame();

private:
    struct Entry {
        SequenceId id = 0;
        const Component* owner = nullptr;
        std::string ownerName;
        Sequence::Handle handle;
        Wait wait;
        double deadline = 0;    // for seconds waits, on the wait's own clock
        std::uint64_t mark = 0; // pass counter of the wait's kind when it began
        bool done = false;
        bool resuming = false;
    };

    void resumeWhere(Wait::Kind kind, std::uint64_t passes);
    // Runs one step; returns false once the entry has ended.
    bool step(Entry& entry);
    void arm(Entry& entry);
    void finish(Entry& entry);
    void prune();

    const Time& time_;
    ErrorReporter& errors_;
    std::vector<std::unique_ptr<Entry>> entries_;
    SequenceId nextId_ = 1;
    std::uint64_t physicsPasses_ = 0;
    std::uint64_t framePasses_ = 0;
    std::uint64_t endOfFramePasses_ = 0;
};

} // namespace brawn
