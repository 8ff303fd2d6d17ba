#pragma once

#include <cstdlib>

#include "content/game_content.h"
#include "frontend/windowed_frontend.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"

namespace brawn::bench {

constexpr double frameTime = 1.0 / 60.0;

// The game at 540x960 in an offscreen window (Mesa's software renderer where there is no GPU),
// taken from the title by a click on one of its buttons, for the front-end's benchmarks.
struct OffscreenGame {
    explicit OffscreenGame(const char* button)
        : frontend(offscreenWindow()), engine(EngineServices::recording(), 1) {
        frontend.pollEvents(engine, frameTime);
        engine.setSceneBuilder(content::buildScene);
        engine.start();
        engine.run(1.0, frameTime);
        if (SceneObject* clicked = engine.scene().find(button)) {
            clicked->getComponent<Button>()->invokeClick();
        }
    }

    // The first frames upload meshes and textures and bake glyphs once.
    void settle() {
        for (int i = 0; i < 10; ++i) {
            engine.frame(frameTime);
            frontend.paint(engine);
            frontend.present();
        }
        frontend.finish();
    }

    // Paints the frame as it stands and waits until the picture is done.
    void paint() {
        frontend.paint(engine);
        frontend.present();
        frontend.finish();
    }

    static frontend::WindowedFrontend::Settings offscreenWindow() {
        // The offscreen driver, as on a machine without a display, unless told otherwise.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return {540, 960, false, false};
    }

    frontend::WindowedFrontend frontend;
    Engine engine;
};

} // namespace brawn::bench
