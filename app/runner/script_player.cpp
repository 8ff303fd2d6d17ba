#include "app/runner/script_player.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace brawn::app {

ScriptPlayer::ScriptPlayer(Engine& engine, std::vector<ScriptCommand> commands, double frameTime)
    : engine_(engine), commands_(std::move(commands)), frameTime_(frameTime) {}

void ScriptPlayer::play() {
    for (const ScriptCommand& c : commands_) {
        run(c);
    }
}

void ScriptPlayer::runFor(double seconds) {
    const double end = engine_.time().realtimeSinceStartup() + seconds - 1e-9;
    while (engine_.time().realtimeSinceStartup() < end) {
        engine_.frame(frameTime_);
    }
}

void ScriptPlayer::tap() {
    const Screen& screen = engine_.screen();
    Input& input = engine_.input();
    input.setMousePosition({screen.width * 0.5f, screen.height * 0.5f});
    input.setMouseButton(0, true);
    engine_.frame(frameTime_);
    input.setMouseButton(0, false);
    engine_.frame(frameTime_);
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
    engine_.frame(frameTime_);
}

void ScriptPlayer::run(const ScriptCommand& c) {
    switch (c.kind) {
    case ScriptCommand::Kind::Wait:
        runFor(c.seconds);
        break;
    case ScriptCommand::Kind::Tap:
        for (int i = 0; i < c.count; ++i) {
            tap();
            runFor(c.seconds - 2 * frameTime_);
        }
        break;
    case ScriptCommand::Kind::Click:
        click(c);
        break;
    case ScriptCommand::Kind::Key:
        engine_.input().setKey(c.name, true);
        engine_.frame(frameTime_);
        engine_.input().setKey(c.name, false);
        engine_.frame(frameTime_);
        break;
    case ScriptCommand::Kind::Draw:
        Log::warning("script line " + std::to_string(c.line) +
                     ": nothing in this scene takes a drawing");
        break;
    case ScriptCommand::Kind::Reload:
        engine_.scene().requestReload();
        engine_.frame(frameTime_);
        break;
    }
}

} // namespace brawn::app
