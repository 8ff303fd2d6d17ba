#include "app/runner/script_player.h"

#include <algorithm>

#include "app/runner/finger_drawing.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace brawn::app {

namespace {
// How long a click waits for its button to appear, in seconds.
constexpr double clickPatience = 5.0;

DrawingSurface* openSurface(const Scene& scene) {
    for (DrawingSurface* surface : scene.findAll<DrawingSurface>()) {
        if (surface->isActiveAndEnabled()) {
            return surface;
        }
    }
    return nullptr;
}
} // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, std::vector<ScriptCommand> commands,
                           FrameTimes frameTimes, FrameHook afterFrame)
    : engine_(engine), commands_(std::move(commands)), frameTimes_(std::move(frameTimes)),
      afterFrame_(std::move(afterFrame)) {}

double ScriptPlayer::now() const {
    return engine_.time().realtimeSinceStartup();
}

void ScriptPlayer::play() {
    for (const ScriptCommand& c : commands_) {
        if (stopped_) {
            return;
        }
        run(c);
    }
}

void ScriptPlayer::step() {
    if (stopped_) {
        return;
    }
    const double frameTime = frameTimes_.next();
    engine_.frame(frameTime);
    if (afterFrame_ && !afterFrame_(frameTime)) {
        stopped_ = true;
    }
}

void ScriptPlayer::runFor(double seconds) {
    runUntil(now() + seconds);
}

void ScriptPlayer::runUntil(double end) {
    // Sums of frame times do not land exactly on the end.
    constexpr double slack = 1e-9;
    while (!stopped_ && now() < end - slack) {
        step();
    }
}

void ScriptPlayer::tap() {
    const Screen& screen = engine_.screen();
    Input& input = engine_.input();
    input.setMousePosition({screen.width * 0.5f, screen.height * 0.5f});
    input.setMouseButton(0, true);
    step();
    input.setMouseButton(0, false);
    step();
}

void ScriptPlayer::click(const ScriptCommand& c) {
    // Like a person, the script waits a little for the button to show up and become usable.
    const double giveUp = now() + clickPatience;
    for (;;) {
        SceneObject* object = engine_.scene().find(c.name);
        Button* button = object ? object->getComponent<Button>() : nullptr;
        if (button && button->isInteractable()) {
            button->invokeClick();
            step();
            return;
        }
        if (stopped_) {
            return;
        }
        if (now() >= giveUp) {
            Log::warning("script line " + std::to_string(c.line) + ": no usable button named '" +
                         c.name + "'");
            return;
        }
        step();
    }
}

void ScriptPlayer::draw(const ScriptCommand& c) {
    const std::string where = "script line " + std::to_string(c.line) + ": ";
    Ref<DrawingSurface> surface = openSurface(engine_.scene());
    if (!surface) {
        Log::warning(where + "no drawing surface is open");
        return;
    }
    const auto& patterns = surface->recognizer().patterns();
    const auto pattern = std::find_if(patterns.begin(), patterns.end(),
                                      [&](const GesturePattern& p) { return p.name == c.name; });
    if (pattern == patterns.end()) {
        Log::warning(where + "the drawing surface has no pattern named '" + c.name + "'");
        return;
    }
    FingerDrawing finger(engine_, *pattern, c.noise);
    while (!stopped_ && surface && surface->isActiveAndEnabled() && finger.step(*surface)) {
        step();
    }
    step();
}

void ScriptPlayer::run(const ScriptCommand& c) {
    switch (c.kind) {
    case ScriptCommand::Kind::Wait:
        runFor(c.seconds);
        break;
    case ScriptCommand::Kind::Tap: {
        // Each tap is due at its own moment from the first, so uneven frames never add up to
        // a slower rhythm.
        const double first = now();
        for (int i = 0; i < c.count && !stopped_; ++i) {
            runUntil(first + c.seconds * i);
            tap();
        }
        runUntil(first + c.seconds * c.count);
        break;
    }
    case ScriptCommand::Kind::Click:
        click(c);
        break;
    case ScriptCommand::Kind::Key:
        engine_.input().setKey(c.name, true);
        step();
        engine_.input().setKey(c.name, false);
        step();
        break;
    case ScriptCommand::Kind::Draw:
        draw(c);
        break;
    case ScriptCommand::Kind::Reload:
        engine_.scene().requestReload();
        step();
        break;
    }
}

} // namespace brawn::app
