/*
 * Does the work common to the back-ends, flagging and tracing, before handing over to their
 * virtual hooks.
 */
#include "platform/services/analytics_client.h"

#include <nlohmann/json.hpp>

#include "platform/core/trace.h"

namespace brawn {

const char* toString(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

void AnalyticsClient::initialize() {
    // Set before the hook, so initialized() is already true inside doInitialize().
    initialized_ = true;
    doInitialize();
}

void AnalyticsClient::sendProgression(ProgressionStatus status, const std::string& label) {
    // Spares building the fields when tracing is off.
    if (Trace::enabled()) {
        Trace::emit("analytics", {{"status", toString(status)}, {"label", label}});
    }
    doSend(status, label);
}

} // namespace brawn
