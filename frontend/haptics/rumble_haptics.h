#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "frontend/sdl/sdl_subsystem.h"
#include "platform/services/haptics.h"

namespace brawn::frontend {

// Vibration through a game controller's rumble motors, where one is plugged in; without one
// (or without SDL's controller support) every call quietly does nothing. A controller plugged
// in later is found at the next vibration, and one pulled out is let go.
class RumbleHaptics final : public Haptics {
public:
    // With `openNow` false nothing of SDL is touched (and nothing rumbles) until open().
    explicit RumbleHaptics(bool openNow = true);
    ~RumbleHaptics() override;
    // Starts SDL's controller support; on the thread that runs SDL's video. Later calls do
    // nothing.
    void open();

    // A controller is open (one was found at the last vibration).
    bool hasController() const { return pad_ != nullptr; }

protected:
    void doVibrate(int milliseconds) override;
    void doPop() override;
    void doPeek() override;
    void doCancel() override;
    void doVibrateDevice() override;

private:
    class Pad;

    void rumble(std::uint16_t low, std::uint16_t high, int milliseconds);
    // The open controller, after looking for one if there is none.
    Pad* pad();

    std::optional<SdlSubsystem> controllers_;
    bool opened_ = false;
    std::unique_ptr<Pad> pad_;
};

} // namespace brawn::frontend
