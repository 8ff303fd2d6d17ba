#include "app/runner/script_player.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/gesture/gesture_sketch.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace brawn::app {

namespace {
// A careful trace of the dots: the recognizer scores it about 0.9 to 0.96.
constexpr float shakyHand = 0.3f;
// How many points of a stroke the finger covers in one frame.
constexpr std::size_t pointsPerFrame = 6;
// The drawing fills this share of the screen's shorter side, around its centre.
constexpr float drawingShare = 0.6f;

DrawingSurface* openSurface(const Scene& scene) {
    for (DrawingSurface* surface : scene.findAll<DrawingSurface>()) {
        if (surface->isActiveAndEnabled()) {
            return surface;
        }
    }
    return nullptr;
}
} // namespace

ScriptPlayer::ScriptPlayer(Engine& engine, std::vector<ScriptCommand> commands, double frameTime,
                           FrameHook afterFrame)
    : engine_(engine), commands_(std::move(commands)), frameTime_(frameTime),
      afterFrame_(std::move(afterFrame)) {}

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
    engine_.frame(frameTime_);
    if (afterFrame_ && !afterFrame_()) {
        stopped_ = true;
    }
}

void ScriptPlayer::runFor(double seconds) {
    const double end = engine_.time().realtimeSinceStartup() + seconds - 1e-9;
    while (!stopped_ && engine_.time().realtimeSinceStartup() < end) {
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
    SceneObject* object = engine_.scene().find(c.name);
    Button* button = object ? object->getComponent<Button>() : nullptr;
    if (!button) {
        Log::warning("script line " + std::to_string(c.line) + ": no active button named '" +
                     c.name + "'");
        return;
    }
    if (!button->interactable()) {
        Log::warning("script line " + std::to_string(c.line) + ": the button '" + c.name +
                     "' is not interactable");
        return;
    }
    button->invokeClick();
    step();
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
    const Screen& screen = engine_.screen();
    SketchOptions options;
    options.center = {screen.width * 0.5f, screen.height * 0.5f};
    options.size = drawingShare * static_cast<float>(std::min(screen.width, screen.height));
    options.noise = c.noise ? shakyHand : 0.0f;
    const std::vector<GestureStroke> strokes = sketchGesture(*pattern, options, engine_.random());
    for (const GestureStroke& stroke : strokes) {
        if (!surface || !surface->isActiveAndEnabled() || stroke.empty()) {
            break;
        }
        surface->beginStroke(stroke.front());
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            surface->addPoint(stroke[i]);
            if (i % pointsPerFrame == 0) {
                step();
                if (!surface || !surface->isActiveAndEnabled()) {
                    return;
                }
            }
        }
        surface->endStroke();
        step();
    }
}

void ScriptPlayer::run(const ScriptCommand& c) {
    switch (c.kind) {
    case ScriptCommand::Kind::Wait:
        runFor(c.seconds);
        break;
    case ScriptCommand::Kind::Tap:
        for (int i = 0; i < c.count && !stopped_; ++i) {
            tap();
            runFor(c.seconds - 2 * frameTime_);
        }
        break;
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
