/*
 * Plays a script as nested coroutines: script() goes through the commands, run() picks the steps
 * for each, and a yield anywhere inside passes up to playFrame(). playFrame() resumes the script
 * first, then runs one engine frame, then calls the hook, so whatever a command sets before it
 * yields is in place for the frame that follows. A command that yields nothing takes no frame, and
 * the next one starts at once.
 */
#include "app/runner/script_player.h"

#include <algorithm>
#include <cctype>

#include "app/runner/finger_drawing.h"
#include "app/runner/ui_trace.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/gesture/drawing_surface.h"
#include "platform/input/input.h"
#include "platform/services/web_requests.h"
#include "platform/ui/button.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/ui_system.h"

namespace brawn::app {

namespace {
// How long a click waits for its button to appear and become usable, in seconds: long enough
// for a screen's entrance.
constexpr double clickPatience = 5.0;

// What the simulated network answers while a script has it offline, and once it is back.
const WebResult offlineAnswer{false, 0, "the network is offline"};
const WebResult onlineAnswer{true, 200, {}};

// The lengths must match too: "Star" equals "star" but not "stars". The casts keep std::tolower
// defined for bytes that are negative as a plain char.
bool sameLetters(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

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

// Defined here because destroying measure_ needs the complete TextMeasure, which the header only
// declares.
ScriptPlayer::~ScriptPlayer() = default;

double ScriptPlayer::now() const {
    return engine_.time().realtimeSinceStartup();
}

void ScriptPlayer::play() {
    while (playFrame()) {
    }
}

bool ScriptPlayer::playFrame() {
    if (!started_) {
        started_ = true;
        // Kept in a member, so the script stays suspended between calls. Its coroutines hold
        // references into commands_, which must not change while they run.
        steps_ = script();
    }
    // Once stopped, the script is not resumed again, so no further command takes effect.
    if (stopped_ || !steps_.next()) {
        return false;
    }
    const double frameTime = frameTimes_.next();
    engine_.frame(frameTime);
    if (afterFrame_ && !afterFrame_(frameTime)) {
        // The frame has already run, so this call still returns true; the next one returns false.
        stopped_ = true;
    }
    return true;
}

FrameSteps ScriptPlayer::script() {
    for (const ScriptCommand& c : commands_) {
        for (FrameSteps command = run(c); command.next();) {
            co_yield nextFrame;
        }
    }
}

FrameSteps ScriptPlayer::runUntil(double end) {
    // Sums of frame times do not land exactly on the end.
    constexpr double slack = 1e-9;
    // Tested before the first yield, so an end already reached takes no frame. Ten frames of 0.1 s
    // sum to 0.9999999999999999, and without the slack a wait of 1 s would run an eleventh.
    while (now() < end - slack) {
        co_yield nextFrame;
    }
}

FrameSteps ScriptPlayer::tap() {
    const Screen& screen = engine_.screen();
    Input& input = engine_.input();
    input.setMousePosition({screen.width * 0.5f, screen.height * 0.5f});
    input.setMouseButton(0, true);
    co_yield nextFrame;
    input.setMouseButton(0, false);
    // The release needs a frame of its own, or the press of a following tap would replace it
    // before the engine ran.
    co_yield nextFrame;
}

FrameSteps ScriptPlayer::click(const ScriptCommand& c) {
    // Like a person, the script waits a little for the button to show up and become usable.
    const double giveUp = now() + clickPatience;
    for (;;) {
        // Looked up again on every pass, since the frame in between can change the scene and leave
        // an old pointer dangling.
        SceneObject* object = engine_.scene().find(c.name);
        Button* button = object ? object->getComponent<Button>() : nullptr;
        if (button && button->isInteractable()) {
            // Calls the button directly, without moving the mouse, then gives the game one frame
            // before the next command.
            button->invokeClick();
            co_yield nextFrame;
            co_return;
        }
        // Checked after the attempt, so the button gets a last try once the time is up. Giving up
        // only warns; the script goes on with its next command.
        if (now() >= giveUp) {
            Log::warning("script line " + std::to_string(c.line) + ": no usable button named '" +
                         c.name + "' within " + std::to_string(static_cast<int>(clickPatience)) +
                         " s");
            co_return;
        }
        co_yield nextFrame;
    }
}

FrameSteps ScriptPlayer::draw(const ScriptCommand& c) {
    const std::string where = "script line " + std::to_string(c.line) + ": ";
    Ref<DrawingSurface> surface = openSurface(engine_.scene());
    if (!surface) {
        Log::warning(where + "no drawing surface is open");
        co_return;
    }
    const auto& patterns = surface->recognizer().patterns();
    // An exact name wins over one that differs in case, so patterns named "Star" and "star" can
    // both be chosen.
    auto pattern = std::find_if(patterns.begin(), patterns.end(),
                                [&](const GesturePattern& p) { return p.name == c.name; });
    if (pattern == patterns.end()) {
        pattern = std::find_if(patterns.begin(), patterns.end(), [&](const GesturePattern& p) {
            return sameLetters(p.name, c.name);
        });
    }
    if (pattern == patterns.end()) {
        Log::warning(where + "the drawing surface has no pattern named '" + c.name + "'");
        co_return;
    }
    FingerDrawing finger(engine_, *pattern, c.noise);
    // The surface is tested again after each frame, before the finger moves, because it may close
    // halfway through the drawing.
    while (surface && surface->isActiveAndEnabled() && finger.step(*surface)) {
        co_yield nextFrame;
    }
    // One more frame passes before the next command, also when the surface closed early.
    co_yield nextFrame;
}

void ScriptPlayer::setNetwork(const ScriptCommand& c) {
    // The cast gives null for any other kind of web service, which is then left as it is.
    auto* simulated = dynamic_cast<ScriptedWebRequests*>(&engine_.web());
    if (!simulated) {
        Log::warning("script line " + std::to_string(c.line) +
                     ": the network is real here; 'network' changes only a simulated one");
        return;
    }
    simulated->setResult(c.online ? onlineAnswer : offlineAnswer);
}

void ScriptPlayer::dumpUi() {
    // A flag rather than a null test: where the font cannot be measured the result stays null, and
    // each dump would try and warn again.
    if (!measureTried_) {
        measure_ = screenTextMeasure();
        measureTried_ = true;
    }
    traceUi(engine_.ui(), measure_.get());
}

FrameSteps ScriptPlayer::run(const ScriptCommand& c) {
    // Cases either yield their frames themselves or leave steps for the loop at the end, which
    // finds nothing to do if steps stays empty.
    FrameSteps steps;
    switch (c.kind) {
    case ScriptCommand::Kind::Wait:
        steps = runUntil(now() + c.seconds);
        break;
    case ScriptCommand::Kind::Tap: {
        // Each tap is due at its own moment from the first, so uneven frames never add up to
        // a slower rhythm.
        const double first = now();
        // With a spacing of 0.5 s and a count of 3, the taps are due 0, 0.5 and 1 s after the
        // first. A spacing shorter than a tap's two frames makes the taps follow each other
        // directly.
        for (int i = 0; i < c.count; ++i) {
            for (FrameSteps gap = runUntil(first + c.seconds * i); gap.next();) {
                co_yield nextFrame;
            }
            for (FrameSteps one = tap(); one.next();) {
                co_yield nextFrame;
            }
        }
        // The last tap gets its full spacing as well, so three taps 0.5 s apart take 1.5 s.
        steps = runUntil(first + c.seconds * c.count);
        break;
    }
    case ScriptCommand::Kind::Click:
        steps = click(c);
        break;
    case ScriptCommand::Kind::Key:
        engine_.input().setKey(c.name, true);
        co_yield nextFrame;
        engine_.input().setKey(c.name, false);
        co_yield nextFrame;
        break;
    case ScriptCommand::Kind::Draw:
        steps = draw(c);
        break;
    case ScriptCommand::Kind::Reload:
        engine_.scene().requestReload();
        co_yield nextFrame;
        break;
    case ScriptCommand::Kind::DumpUi:
        dumpUi();
        break;
    case ScriptCommand::Kind::Network:
        setNetwork(c);
        break;
    }
    while (steps.next()) {
        co_yield nextFrame;
    }
}

} // namespace brawn::app
