/*
 * Acts on the game by turning each tap, click or wait into a one-command script that a
 * ScriptPlayer runs on the engine. Each action goes through play(), which carries the frame times
 * from one command to the next. Tapping and waiting end on a condition or a time limit, and the
 * button methods add a check that the button can be pressed.
 */
#include "app/balance/bot_player.h"

#include <algorithm>
#include <vector>

#include "app/runner/script_player.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace brawn::app {

namespace {
// A bar reads empty or full to the eye a hair before its end.
constexpr float emptyBar = 0.005f;
constexpr float fullBar = 0.995f;
} // namespace

// Offsets are drawn evenly from -jitter to +jitter by a generator seeded once, so a seed fixes
// their sequence.
BotPlayer::BotPlayer(Engine& engine, TapStyle style, FrameTimes frameTimes, std::uint64_t seed,
                     double jitter)
    : engine_(engine), style_(style), frameTimes_(std::move(frameTimes)), random_(seed),
      jitter_(-jitter, jitter) {}

double BotPlayer::now() const {
    return engine_.time().realtimeSinceStartup();
}

void BotPlayer::play(const ScriptCommand& command, const std::function<bool()>& goOn) {
    ScriptPlayer player(engine_, {command}, frameTimes_, [&](double) { return goOn(); });
    player.play();
    // Taken back so that the next command goes on from where this one left the frame times.
    frameTimes_ = player.frameTimes();
}

double BotPlayer::nextInterval() {
    // At 8 taps a second and a jitter of 0.15 the interval lies between 0.85 / 8 = 0.106 s and
    // 1.15 / 8 = 0.144 s.
    return (1.0 + jitter_(random_)) / style_.tapsPerSecond;
}

bool BotPlayer::tapUntil(const std::function<bool()>& done, const Image& staminaBar,
                         double seconds) {
    const double end = now() + seconds;
    // Each tap is due a jittered interval after the one before, not after the frame that
    // played it, so the rhythm is the same at every frame rate.
    double due = now();
    // The condition is asked before the deadline, so one met on the last frame still counts.
    while (!done()) {
        if (now() >= end - frameSlack) {
            return false;
        }
        if (style_.kind == TapStyle::Kind::Bursts && staminaBar.fillAmount() < emptyBar) {
            waitUntil([&] { return done() || staminaBar.fillAmount() >= fullBar; }, end - now());
            // Without this, the taps that fell due during the rest would be made up in a rush once
            // the bar is full.
            due = now();
            continue;
        }
        // A tap already due skips the wait. A failed wait has reached the deadline, and the loop
        // head then returns.
        if (due > now() &&
            !waitUntil([&] { return done() || now() >= due - frameSlack; }, end - now())) {
            continue;
        }
        ScriptCommand tap;
        tap.kind = ScriptCommand::Kind::Tap;
        play(tap, [&] { return !done(); });
        due += nextInterval();
    }
    return true;
}

bool BotPlayer::waitUntil(const std::function<bool()>& done, double seconds) {
    if (done()) {
        return true;
    }
    ScriptCommand wait;
    wait.seconds = seconds;
    play(wait, [&] { return !done(); });
    return done();
}

void BotPlayer::click(const std::string& name) {
    ScriptCommand click;
    click.kind = ScriptCommand::Kind::Click;
    click.name = name;
    play(click, [] { return true; });
}

bool BotPlayer::usable(const std::string& name) const {
    // A missing object or one without a Button counts as not usable, so callers can poll for a
    // screen that is not there yet.
    const SceneObject* object = engine_.scene().find(name);
    const Button* button = object ? object->getComponent<Button>() : nullptr;
    return button && object->activeInHierarchy() && button->isInteractable();
}

bool BotPlayer::clickIfUsable(const std::string& name) {
    if (!usable(name)) {
        return false;
    }
    click(name);
    return true;
}

bool BotPlayer::clickWhenUsable(const std::string& name, double seconds) {
    return waitUntil([&] { return usable(name); }, seconds) && clickIfUsable(name);
}

void BotPlayer::wait(double seconds) {
    ScriptCommand wait;
    wait.seconds = seconds;
    play(wait, [] { return true; });
}

} // namespace brawn::app
