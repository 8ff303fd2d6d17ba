#pragma once

#include <filesystem>

#include "platform/engine/engine.h"

namespace brawn {
class DeferredMixer;
namespace frontend {
class RumbleHaptics;
}
} // namespace brawn

namespace brawn::app {

// What the windowed game starts only once its first frame is on screen, so that frame waits
// for neither: the sound device (and the sounds' synthesis, on a thread of their own) and the
// game controllers' rumble.
struct AfterFirstFrame {
    DeferredMixer* sound = nullptr;
    frontend::RumbleHaptics* rumble = nullptr;

    // On the thread that runs SDL's video.
    void start() const;
};

// The real back-ends of the windowed game: the settings, the player's profile store and the
// analytics queue (posting to the settings' endpoint) in `dataDir`, web requests through curl,
// the sound card (or silence without one) and a game controller's rumble. Analytics that cannot
// open their queue are kept in memory instead. Nothing here touches SDL, so they may be made on
// any thread while the window opens; `later` starts the sound and the rumble.
EngineServices windowedServices(const std::filesystem::path& dataDir, AfterFirstFrame& later);

} // namespace brawn::app
