#include "platform/core/log.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace brawn {

namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}
bool& quiet() {
    static bool q = false;
    return q;
}
const char* prefix(Log::Level level) {
    switch (level) {
    case Log::Level::Info:
        return "";
    case Log::Level::Warning:
        return "warning: ";
    case Log::Level::Error:
        return "error: ";
    }
    return "";
}
} // namespace

void Log::write(Level level, std::string_view message) {
    std::lock_guard lock(logMutex());
    if (currentSink()) {
        currentSink()(level, message);
        return;
    }
    if (!quiet() || level != Level::Info) {
        std::cerr << "brawn: " << prefix(level) << message << '\n';
    }
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(logMutex());
    return std::exchange(currentSink(), std::move(sink));
}

void Log::setQuiet(bool q) {
    std::lock_guard lock(logMutex());
    quiet() = q;
}

} // namespace brawn
