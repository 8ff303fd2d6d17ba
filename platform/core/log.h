#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brawn {

// Developer log lines. They go to standard error unless a sink is installed (tests capture
// them to check that bad content is reported). Watchers see every line whatever the sink.
class Log {
public:
    enum class Level { Info, Warning, Error };
    // Who wrote a line: code that logs on its own, or the engine's error reporter, which also
    // counts the failure the line tells of.
    enum class Origin { Code, ErrorReporter };
    using Sink = std::function<void(Level, std::string_view)>;
    using Watcher = std::function<void(Level, std::string_view, Origin)>;

    static void info(std::string_view message) { write(Level::Info, message); }
    static void warning(std::string_view message) { write(Level::Warning, message); }
    static void error(std::string_view message) { write(Level::Error, message); }
    static void write(Level level, std::string_view message, Origin origin = Origin::Code);

    // Replaces the sink; an empty sink restores standard error. Returns the previous one.
    static Sink setSink(Sink sink);
    // While quiet, info lines are not written to standard error (a sink still sees them).
    static void setQuiet(bool quiet);

    // Shows every line to a watcher for as long as it lives, on the thread that logs it.
    class Watch {
    public:
        explicit Watch(Watcher watcher);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        Watcher watcher_;
    };
};

} // namespace brawn
