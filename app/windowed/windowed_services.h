#pragma once

#include <filesystem>

#include "platform/engine/engine.h"

namespace brawn {
class DeferredMixer;
}

namespace brawn::app {

// The real back-ends of the windowed game: the settings, the player's profile store and the
// analytics queue (posting to the settings' endpoint) in `dataDir`, web requests through curl,
// the sound card (or silence without one) and a game controller's rumble. Analytics that cannot
// open their queue are kept in memory instead. The sound card is opened, and the game's sounds
// synthesised, on a thread of their own once `sound` is told to start opening (after the first
// frame, so it need not wait for them); the game is heard from then on.
EngineServices windowedServices(const std::filesystem::path& dataDir, DeferredMixer*& sound);

} // namespace brawn::app
