/*
 * Maps each named vibration strength to one call on the engine's haptics, with the first instance
 * created serving as the shared one.
 */
#include "game/services/vibration_controller.h"

#include <algorithm>
#include <limits>

#include "platform/core/program_statics.h"
#include "platform/engine/engine.h"
#include "platform/services/haptics.h"

namespace brawn {

namespace {
const bool vibrationControllerStaticsRegistered =
    ProgramStatics::add([] { VibrationController::instance.reset(); });
}

void VibrationController::onCreated() {
    if (!instance) {
        instance = this;
    }
}

void VibrationController::VeryLightVibrate() {
    engine().haptics().vibrateDevice();
}
void VibrationController::LightVibrate() {
    engine().haptics().pop();
}
void VibrationController::MediumVibrate() {
    engine().haptics().peek();
}
void VibrationController::TapCancelVibrate() {
    engine().haptics().cancel();
}

// The haptics call takes an int, so the 64-bit duration is clamped before the cast: -5 becomes 0,
// and 3000000000 becomes the largest int instead of a changed value.
void VibrationController::CustomVibrate(std::int64_t milliseconds) {
    const auto ms = std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max());
    engine().haptics().vibrate(static_cast<int>(ms));
}

} // namespace brawn
