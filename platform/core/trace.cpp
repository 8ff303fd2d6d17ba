/*
 * Passes trace events to one sink shared by the whole process, and drops them while none is set.
 */
#include "platform/core/trace.h"

#include <nlohmann/json.hpp>

namespace brawn {

namespace {
Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}
} // namespace

bool Trace::enabled() {
    return static_cast<bool>(sink());
}

void Trace::setSink(Sink s) {
    sink() = std::move(s);
}

void Trace::emit(std::string_view type, nlohmann::json fields) {
    if (sink()) {
        sink()(type, std::move(fields));
    }
}

void traceEvent(const std::string& name) {
    // Tested here so that no JSON is built without a sink.
    if (Trace::enabled()) {
        Trace::emit("event", {{"name", name}});
    }
}

} // namespace brawn
