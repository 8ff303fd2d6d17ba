#pragma once

#include "platform/services/haptics.h"

namespace brawn::frontend {

// The phone's vibration through the page (navigator.vibrate). A browser without it (or a
// desktop one without a motor) does nothing; none is asked before the player has touched the
// page, as browsers refuse vibrations until then. The short taps are the durations a phone's
// haptics give them.
class VibrationHaptics final : public Haptics {
public:
    static constexpr int popMilliseconds = 15;
    static constexpr int peekMilliseconds = 25;
    // The device's standard vibration, which has no duration of its own.
    static constexpr int deviceMilliseconds = 400;

protected:
    void doVibrate(int milliseconds) override;
    void doPop() override;
    void doPeek() override;
    void doCancel() override;
    void doVibrateDevice() override;
};

} // namespace brawn::frontend
