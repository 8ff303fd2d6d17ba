#include "frontend/window/focus_pause.h"

#include "platform/audio/audio_mixer.h"
#include "platform/engine/engine.h"

namespace brawn::frontend {

void FocusPause::update(Engine& engine) {
    Time& time = engine.time();
    const bool background = minimized_ || unfocused_;
    if (background && !held_) {
        held_ = true;
        gameTimeScale_ = time.timeScale();
        time.setTimeScale(0);
        engine.mixer().setPaused(true);
    } else if (background) {
        // The game changed its time scale while held: keep that for later, not now.
        if (time.timeScale() != 0) {
            gameTimeScale_ = time.timeScale();
            time.setTimeScale(0);
        }
    } else if (held_) {
        held_ = false;
        if (time.timeScale() == 0) {
            time.setTimeScale(gameTimeScale_);
        }
        engine.mixer().setPaused(false);
    }
}

} // namespace brawn::frontend
