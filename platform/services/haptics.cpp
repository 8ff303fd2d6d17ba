/*
 * Each public call emits a "vibrate" trace event when tracing is on, then runs its hook, so even a
 * back-end with empty hooks leaves a trace; calls without a duration report 0 ms.
 */
#include "platform/services/haptics.h"

#include <nlohmann/json.hpp>

#include "platform/core/trace.h"

namespace brawn {

namespace {
void traceVibrate(const char* kind, int ms) {
    if (Trace::enabled()) {
        Trace::emit("vibrate", {{"kind", kind}, {"ms", ms}});
    }
}
} // namespace

void Haptics::vibrate(int milliseconds) {
    traceVibrate("vibrate", milliseconds);
    doVibrate(milliseconds);
}

void Haptics::pop() {
    traceVibrate("pop", 0);
    doPop();
}

void Haptics::peek() {
    traceVibrate("peek", 0);
    doPeek();
}

void Haptics::cancel() {
    traceVibrate("cancel", 0);
    doCancel();
}

void Haptics::vibrateDevice() {
    traceVibrate("device", 0);
    doVibrateDevice();
}

} // namespace brawn
