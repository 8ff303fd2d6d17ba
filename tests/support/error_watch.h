#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace brawn {
class ErrorReporter;
}

namespace brawn::test {

// Fails the running test on every engine error and every error log line that the test did not
// declare it expects. A test that provokes an error on purpose says so with expect(); when
// the watch ends, every error seen must match a declaration and every declaration must have
// been met, or the test fails with a list of what did not fit.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    // Errors whose text contains `part` are expected: exactly `times` of them, or at least
    // one when no number is given. An error matches the first declaration it contains.
    void expect(std::string part, std::optional<int> times = std::nullopt);
    // Takes in the failures an engine counted; its harness calls this before the engine goes.
    void collect(const ErrorReporter& errors);

private:
    struct Seen {
        std::string text;
        std::int64_t count;
    };
    struct Expected {
        std::string part;
        std::optional<int> times;
        std::int64_t seen = 0;
    };
    void check();

    std::mutex mutex_; // error lines may come from worker threads
    std::vector<Seen> seen_;
    std::vector<Expected> expected_;
    Log::Watch logWatch_;
};

} // namespace brawn::test
