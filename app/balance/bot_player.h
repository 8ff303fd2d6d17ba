#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "app/balance/tap_style.h"
#include "app/runner/frame_times.h"
#include "app/runner/script.h"

namespace brawn {
class Engine;
class Image;
} // namespace brawn

namespace brawn::app {

// Sums of frame times do not land exactly on a moment; the script player allows as much.
inline constexpr double frameSlack = 1e-9;

// A bot at the screen: it plays only through the runner's script player (taps at the middle of
// the screen, button presses, waits) and watches only what a player sees. In a fight it taps in
// its style, each tap a little early or late as a person's is; in bursts it taps until the
// stamina bar is empty and waits until it is full again.
class BotPlayer {
public:
    // `jitter` is the largest share by which a tap comes early or late.
    BotPlayer(Engine& engine, TapStyle style, FrameTimes frameTimes, std::uint64_t seed,
              double jitter);

    // Taps in the bot's style, watching `staminaBar`, until `done` holds or `seconds` have
    // passed; true if `done` held.
    bool tapUntil(const std::function<bool()>& done, const Image& staminaBar, double seconds);
    // Frames until `done` holds or `seconds` have passed; true if it held.
    bool waitUntil(const std::function<bool()>& done, double seconds);
    // Presses the named button if it is shown and usable now; true if it was.
    bool clickIfUsable(const std::string& name);
    // Waits up to `seconds` for the named button to be shown and usable, then presses it; true
    // if it did.
    bool clickWhenUsable(const std::string& name, double seconds);
    void wait(double seconds);

    double now() const;

private:
    // Plays one script line; `goOn` is asked after every frame and ends the line when false.
    void play(const ScriptCommand& command, const std::function<bool()>& goOn);
    bool usable(const std::string& name) const;
    // The script's click of the named button.
    void click(const std::string& name);
    double nextInterval();

    Engine& engine_;
    TapStyle style_;
    FrameTimes frameTimes_;
    std::mt19937_64 random_;
    std::uniform_real_distribution<double> jitter_;
};

} // namespace brawn::app
