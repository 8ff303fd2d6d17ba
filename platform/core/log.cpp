/*
 * Sends each line to the watchers first, then to the sink or, without one, to standard error. One
 * mutex guards the sink, the watcher list and the quiet flag. These are function-local statics, so
 * they are built on first use, even by code that logs during static initialisation.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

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
std::vector<const Log::Watcher*>& watchers() {
    static std::vector<const Log::Watcher*> list;
    return list;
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

void Log::write(Level level, std::string_view message, Origin origin) {
    // Held while watchers and the sink run, and not recursive: neither may log, replace the sink
    // or create or destroy a Watch.
    std::lock_guard lock(logMutex());
    for (const Watcher* watcher : watchers()) {
        (*watcher)(level, message, origin);
    }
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

Log::Watch::Watch(Watcher watcher) : watcher_(std::move(watcher)) {
    std::lock_guard lock(logMutex());
    watchers().push_back(&watcher_);
}

Log::Watch::~Watch() {
    // Waits for a write in progress, so watcher_ is not destroyed while it is being called.
    std::lock_guard lock(logMutex());
    std::erase(watchers(), &watcher_);
}

} // namespace brawn
