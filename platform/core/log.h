#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brawn {

// Developer log lines. They go to standard error unless a sink is installed (tests capture
// them to check that bad content is reported).
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void info(std::string_view message) { write(Level::Info, message); }
    static void warning(std::string_view message) { write(Level::Warning, message); }
    static void error(std::string_view message) { write(Level::Error, message); }
    static void write(Level level, std::string_view message);

    // Replaces the sink; an empty sink restores standard error. Returns the previous one.
    static Sink setSink(Sink sink);
    // While quiet, info lines are not written to standard error (a sink still sees them).
    static void setQuiet(bool quiet);
};

} // namespace brawn
