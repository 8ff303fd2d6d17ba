/*
 * Gathers error texts with their counts from two sources, a log watch and the failures handed to
 * collect(), and settles them against the declarations in the destructor. Because matching waits
 * until then, a declaration may come after the error it covers. One mutex guards both lists.
 */
#include "support/error_watch.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/core/error_reporter.h"

namespace brawn::test {

// logWatch_ is the last member, so the mutex and the lists exist before the callback can run and
// are destroyed after it.
ErrorWatch::ErrorWatch()
    : logWatch_([this](Log::Level level, std::string_view line, Log::Origin origin) {
          // The reporter's own lines are counted through collect().
          if (level == Log::Level::Error && origin == Log::Origin::Code) {
              std::lock_guard lock(mutex_);
              seen_.push_back({"log: " + std::string(line), 1});
          }
      }) {}

ErrorWatch::~ErrorWatch() {
    check();
}

void ErrorWatch::expect(std::string part, std::optional<int> times) {
    std::lock_guard lock(mutex_);
    expected_.push_back({std::move(part), times});
}

void ErrorWatch::collect(const ErrorReporter& errors) {
    std::lock_guard lock(mutex_);
    for (const ErrorReporter::Failure& failure : errors.failures()) {
        seen_.push_back({failure.text(), failure.count});
    }
}

void ErrorWatch::check() {
    std::lock_guard lock(mutex_);
    std::ostringstream undeclared;
    for (const Seen& seen : seen_) {
        Expected* match = nullptr;
        for (Expected& e : expected_) {
            if (seen.text.find(e.part) != std::string::npos) {
                match = &e;
                break;
            }
        }
        if (match) {
            // The first match takes the whole count. With "load" and then "load area" declared, a
            // failure "load area x" counted 3 times adds 3 to "load" and leaves "load area" at 0,
            // which then fails as unmet.
            match->seen += seen.count;
        } else {
            undeclared << "\n  " << seen.count << "x " << seen.text;
        }
    }
    if (!undeclared.str().empty()) {
        ADD_FAILURE() << "errors the test did not declare (expectError(\"part of the text\") "
                         "declares one the test provokes on purpose):"
                      << undeclared.str();
    }
    for (const Expected& e : expected_) {
        // A given 0 is still a number, so it demands that no such error appears.
        if (e.times ? e.seen != *e.times : e.seen == 0) {
            ADD_FAILURE() << "expected " << (e.times ? std::to_string(*e.times) : "some")
                          << " errors containing \"" << e.part << "\", saw " << e.seen;
        }
    }
    seen_.clear();
    expected_.clear();
}

} // namespace brawn::test
