/*
 * Turns caught failures into counted entries and log lines. report() finds or creates the entry
 * through entryFor(), and logs it only at its first occurrence. The map holds positions in the
 * failure list, so entries must not be removed or reordered. summarize() later logs the totals
 * that grew.
 */
#include "platform/core/error_reporter.h"

#include "platform/core/log.h"

namespace brawn {

namespace {
void logLine(const std::string& line) {
    Log::write(Log::Level::Error, line, Log::Origin::ErrorReporter);
}
} // namespace

std::string ErrorReporter::Failure::text() const {
    const std::string where = object.empty() ? moment : moment + " on '" + object + "'";
    return where + " failed: " + message;
}

void ErrorReporter::report(std::string_view object, std::string_view moment,
                           std::string_view message) {
    ++count_;
    Failure& failure = entryFor(object, moment, message);
    if (++failure.count == 1) {
        failure.logged = 1;
        logLine(failure.text());
    }
}

ErrorReporter::Failure& ErrorReporter::entryFor(std::string_view object, std::string_view moment,
                                                std::string_view message) {
    Key key{std::string(object), std::string(moment), std::string(message)};
    if (const auto it = index_.find(key); it != index_.end()) {
        return failures_[it->second];
    }
    // The shared entry comes on top of the limit, so the list ends at 257 entries at most. A
    // failure that already has its own entry is still found above and counted there.
    if (failures_.size() >= distinctLimit) {
        // A message that changes every time must not grow the list without end.
        key = {"", "other code", "further distinct failures, counted together"};
        if (const auto it = index_.find(key); it != index_.end()) {
            return failures_[it->second];
        }
    }
    // The size before push_back is the new entry's position. The map copies the key, so its
    // strings can be moved out afterwards.
    index_.emplace(key, failures_.size());
    auto& [o, m, text] = key;
    failures_.push_back({std::move(o), std::move(m), std::move(text)});
    return failures_.back();
}

void ErrorReporter::summarize() {
    for (Failure& failure : failures_) {
        // Five occurrences give count 5 against logged 1, so one line tells of 5; a second call
        // stays silent until the failure happens again.
        if (failure.count > failure.logged) {
            failure.logged = failure.count;
            logLine(failure.text() + " (" + std::to_string(failure.count) + " times in all)");
        }
    }
}

} // namespace brawn
