#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace brawn::test {

// Holds a server handler until the test opens it (or a few seconds pass), so a request can be
// kept in flight on purpose; tells the test when a handler has arrived.
class Gate {
public:
    // Called by the handler.
    void pass() {
        std::unique_lock lock(mutex_);
        arrived_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::seconds(5), [this] { return open_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // True once a handler waits here, false if none came within a few seconds.
    bool awaitArrival() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), [this] { return arrived_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool arrived_ = false;
    bool open_ = false;
};

} // namespace brawn::test
