/*
 * Turns the game's vibration calls into rumble on one game controller. Each call goes through
 * rumble(), which asks pad() for a controller that is still attached and does nothing when there
 * is none. Controller support is started by open(), either at construction or later, and until
 * then every call is silent.
 */
#include "frontend/haptics/rumble_haptics.h"

#include <stdexcept>

#include <SDL.h>

namespace brawn::frontend {

namespace {
// Motor strengths and lengths, chosen to feel like a phone's taps on a controller's heavier
// motors.
constexpr Uint16 full = 0xFFFF;
// Out of 0xFFFF, a pop is about 38% on the low motor and 75% on the high one; a peek is about 19%
// and 50%, and shorter.
constexpr Uint16 popLow = 0x6000;
constexpr Uint16 popHigh = 0xC000;
constexpr int popMilliseconds = 60;
constexpr Uint16 peekLow = 0x3000;
constexpr Uint16 peekHigh = 0x8000;
constexpr int peekMilliseconds = 40;
constexpr int deviceMilliseconds = 400;
} // namespace

// One open game controller.
class RumbleHaptics::Pad {
public:
    // Takes over the controller and closes it at the end, so it must not be null.
    explicit Pad(SDL_GameController* controller) : controller_(controller) {}
    ~Pad() { SDL_GameControllerClose(controller_); }
    Pad(const Pad&) = delete;
    Pad& operator=(const Pad&) = delete;

    bool attached() const { return SDL_GameControllerGetAttached(controller_) == SDL_TRUE; }
    void rumble(Uint16 low, Uint16 high, int milliseconds) {
        SDL_GameControllerRumble(controller_, low, high, static_cast<Uint32>(milliseconds));
    }

private:
    SDL_GameController* controller_;
};

RumbleHaptics::RumbleHaptics(bool openNow) {
    if (openNow) {
        open();
    }
}

void RumbleHaptics::open() {
    if (opened_) {
        return;
    }
    // Set before the attempt, so a failed start is not tried again.
    opened_ = true;
    try {
        controllers_.emplace(SDL_INIT_GAMECONTROLLER);
    } catch (const std::runtime_error&) {
        // No controller support on this machine: vibrations do nothing.
    }
}

// Defined here because Pad is complete only in this file.
RumbleHaptics::~RumbleHaptics() = default;

RumbleHaptics::Pad* RumbleHaptics::pad() {
    if (!controllers_) {
        return nullptr;
    }
    // Brings the attached state up to date before it is checked.
    SDL_GameControllerUpdate();
    if (pad_ && !pad_->attached()) {
        pad_.reset();
    }
    // Keeps a pad that is still attached, else takes the first that opens. As this runs on each
    // call, a controller plugged in later is found at the next vibration.
    for (int i = 0; !pad_ && i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
                pad_ = std::make_unique<Pad>(c);
            }
        }
    }
    return pad_.get();
}

void RumbleHaptics::rumble(std::uint16_t low, std::uint16_t high, int milliseconds) {
    if (Pad* p = pad()) {
        p->rumble(low, high, milliseconds);
    }
}

void RumbleHaptics::doVibrate(int milliseconds) {
    rumble(full, full, milliseconds);
}

void RumbleHaptics::doPop() {
    rumble(popLow, popHigh, popMilliseconds);
}

void RumbleHaptics::doPeek() {
    rumble(peekLow, peekHigh, peekMilliseconds);
}

void RumbleHaptics::doCancel() {
    // Zero strength replaces the rumble in progress and so stops it.
    rumble(0, 0, 0);
}

void RumbleHaptics::doVibrateDevice() {
    rumble(full, full, deviceMilliseconds);
}

} // namespace brawn::frontend
