#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace brawn {

// Where every failure the engine catches ends up: a component moment, a timed sequence, a
// tween, pointer or click callback that threw. It counts every occurrence, and logs each
// distinct failure (the same object, moment and message) once when it first happens, so a
// broken component does not flood the log at every frame; summarize() later tells how often
// each one happened in all.
class ErrorReporter {
public:
    struct Failure {
        std::string object; // name of the object whose code failed; empty when there is none
        std::string moment; // what was running: "frame", "timed sequence", "tween callback"...
        std::string message;
        std::int64_t count = 0;
        std::int64_t logged = 0; // the count the log last told of
        // The log line: "frame on 'Fighter' failed: reference that was never set".
        std::string text() const;
    };

    void report(std::string_view object, std::string_view moment, std::string_view message);
    // Runs `call`, reporting what it throws; returns whether it ran to its end.
    template <class F> bool guarded(std::string_view object, std::string_view moment, F&& call);
    // One line for each failure that happened again since the log last told of it.
    void summarize();

    std::int64_t count() const { return count_; }
    // Distinct failures in the order they first happened.
    const std::vector<Failure>& failures() const { return failures_; }

    // Distinct failures kept apart; later new ones are counted together as one.
    static constexpr std::size_t distinctLimit = 256;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    Failure& entryFor(std::string_view object, std::string_view moment, std::string_view message);

    std::vector<Failure> failures_;
    std::map<Key, std::size_t> index_;
    std::int64_t count_ = 0;
};

template <class F>
bool ErrorReporter::guarded(std::string_view object, std::string_view moment, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        report(object, moment, e.what());
    } catch (...) {
        report(object, moment, "an exception of unknown type");
    }
    return false;
}

} // namespace brawn
