#pragma once

#include <cstdint>

namespace brawn::frontend {

// Keeps one part of SDL (video, audio, game controllers) running for as long as it lives. SDL
// counts the holders, so the window, the mixer and the rumble each hold the part they use and
// the last one out shuts it down.
class SdlSubsystem {
public:
    // `flags` are SDL_INIT_* bits; throws std::runtime_error with SDL's reason on failure.
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    std::uint32_t flags_;
};

} // namespace brawn::frontend
