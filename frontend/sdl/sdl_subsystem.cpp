/*
 * Pairs each successful SDL_InitSubSystem with one SDL_QuitSubSystem; when the constructor throws,
 * the destructor does not run, so the count stays balanced.
 */
#include "frontend/sdl/sdl_subsystem.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace brawn::frontend {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
    if (SDL_InitSubSystem(flags_) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flags_);
}

} // namespace brawn::frontend
