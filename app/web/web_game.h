#pragma once

#include <memory>
#include <optional>

#include "app/runner/autoplay.h"
#include "app/runner/script_player.h"
#include "app/web/page_settings.h"
#include "frontend/web/web_frontend.h"
#include "platform/engine/engine.h"

namespace brawn::app {

// The game in the page, one animation frame at a time: a script first (at 60 frames a second,
// one per animation frame), then the player (or the bot) on the page's clock. It tells the page
// when the first frame is on screen and lays the trace out for it to read.
class WebGame {
public:
    // Frames longer than this (a tab that was in the background, a phone that stalled) count
    // as this long, so the game does not leap ahead.
    static constexpr double longestFrame = 0.25;
    static constexpr double scriptFrameTime = 1.0 / 60.0;

    // Throws std::runtime_error when the page cannot show the game.
    explicit WebGame(const PageSettings& settings);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One animation frame of the page; `now` is the page's clock in seconds.
    void frame(double now);
    // Writes a `ui` trace line of what the screens show now, as the script line dump-ui does,
    // with where the reference frame lies on the page ("page": x, y, width, height in CSS
    // pixels), so a tool can find each control on the page.
    void traceScreens();

private:
    frontend::WebFrontend frontend_;
    Engine engine_;
    std::optional<ScriptPlayer> script_;
    std::optional<Autoplay> bot_;
    std::optional<double> last_;
    bool painted_ = false;
};

} // namespace brawn::app
