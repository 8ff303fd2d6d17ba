/*
 * Turns each haptic request into a navigator.vibrate call of a fixed or given length, all through
 * brawn_vibrate, which drops the call where the page cannot vibrate yet.
 */
#include "frontend/web/vibration_haptics.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, brawn_vibrate, (int milliseconds), {
    if (typeof navigator.vibrate !== "function")
        return;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive)
        return;
    navigator.vibrate(milliseconds);
});
// clang-format on

namespace brawn::frontend {

void VibrationHaptics::doVibrate(int milliseconds) {
    // Zero would cancel a vibration already running, which is left to doCancel.
    if (milliseconds > 0) {
        brawn_vibrate(milliseconds);
    }
}

void VibrationHaptics::doPop() {
    brawn_vibrate(popMilliseconds);
}

void VibrationHaptics::doPeek() {
    brawn_vibrate(peekMilliseconds);
}

void VibrationHaptics::doCancel() {
    brawn_vibrate(0);
}

void VibrationHaptics::doVibrateDevice() {
    brawn_vibrate(deviceMilliseconds);
}

} // namespace brawn::frontend
