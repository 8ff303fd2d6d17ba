#pragma once

#include <filesystem>

#include "platform/engine/engine.h"

namespace brawn::app {

// The real back-ends of the windowed game: the settings, the player's profile store and the
// analytics queue (posting to the settings' endpoint) in `dataDir`, web requests through curl,
// the sound card (or silence without one) and a game controller's rumble. Analytics that cannot
// open their queue are kept in memory instead.
EngineServices windowedServices(const std::filesystem::path& dataDir);

} // namespace brawn::app
