/*
 * Runs the engine inside the page, driven by one call per animation frame. Construction wires up
 * browser services, the trace sink and the optional script and bot; after that each call takes in
 * events, advances the game by script, bot or player, and paints if the page is visible. The
 * script has priority, and the bot steps only once it has ended. Calls into JavaScript report
 * trace lines, the script's end and the first painted frame.
 */
#include "app/web/web_game.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/runner/script.h"
#include "app/runner/trace_line.h"
#include "app/runner/ui_trace.h"
#include "content/game_content.h"
#include "frontend/web/openal_mixer.h"
#include "frontend/web/vibration_haptics.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/prefs/browser_preference_store.h"
#include "platform/services/browser_analytics.h"
#include "platform/services/browser_fetch.h"
#include "platform/ui/ui_snapshot.h"

// clang-format off
EM_JS(void, brawn_page_trace, (const char* line), {
    (window.brawnTrace || (window.brawnTrace = [])).push(JSON.parse(UTF8ToString(line)));
});

EM_JS(void, brawn_page_script_done, (), {
    window.brawnScriptDone = true;
});

// The hook is optional; a page that does not define it is simply not told.
EM_JS(void, brawn_page_first_frame, (), {
    if (Module.brawnFirstFrame)
        Module.brawnFirstFrame();
});
// clang-format on

namespace brawn::app {

namespace {

EngineServices pageServices(const PageSettings& settings) {
    EngineServices services;
    services.settings = settings.game;
    services.prefs = std::make_unique<BrowserPreferenceStore>();
    BrowserAnalytics::Options analytics;
    analytics.endpoint = settings.game.analyticsEndpoint;
    services.analytics = std::make_unique<BrowserAnalytics>(std::move(analytics));
    services.web = std::make_unique<BrowserWebRequests>();
    services.mixer = frontend::openWebAudioMixer();
    services.haptics = std::make_unique<frontend::VibrationHaptics>();
    return services;
}

// The sink keeps a reference to the clock, not a copy, so it must be removed before the engine
// that owns the clock goes away.
void traceToPage(const Time& time) {
    Trace::setSink([&time](std::string_view type, nlohmann::json fields) {
        brawn_page_trace(traceLine(type, fields, time).c_str());
    });
}

std::optional<std::vector<ScriptCommand>> pageScript(const PageSettings& settings) {
    if (!settings.script) {
        return std::nullopt;
    }
    // In an address ';' is easier to type than a line break; both end a line.
    std::string text = *settings.script;
    // Each semicolon is replaced wherever it stands, so a script line cannot contain one as text.
    std::replace(text.begin(), text.end(), ';', '\n');
    auto parsed = parseScript(text);
    // A script that does not parse is logged and dropped as a whole, and the game starts without
    // it.
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        Log::error("the page's script: " + error->message);
        return std::nullopt;
    }
    return std::get<std::vector<ScriptCommand>>(std::move(parsed));
}

} // namespace

WebGame::WebGame(const PageSettings& settings)
    : frontend_(frontend::WebFrontend::Settings{settings.maxPixelRatio}),
      engine_(pageServices(settings), settings.seed) {
    // The sink is in place before the engine starts, so trace lines written during the start reach
    // the page too.
    if (settings.trace) {
        traceToPage(engine_.time());
    }
    frontend_.pollEvents(engine_, scriptFrameTime);
    engine_.setSceneBuilder(content::buildScene);
    engine_.start();
    if (auto commands = pageScript(settings)) {
        script_.emplace(engine_, std::move(*commands), scriptFrameTime);
    }
    if (settings.autoplay) {
        bot_.emplace(engine_);
    }
}

// The body runs before the members are destroyed, so the sink lets go of the engine's clock while
// it still exists.
WebGame::~WebGame() {
    Trace::setSink({});
}

void WebGame::frame(double now) {
    // The first call has no earlier time and counts as 1/60 s. Later, going from 10.0 to 13.0
    // gives 0.25, and a clock that steps back gives 0.
    const double frameTime = last_ ? std::clamp(now - *last_, 0.0, longestFrame) : scriptFrameTime;
    // Updated during a script as well, so the first frame after it measures one animation frame
    // and not the script's whole length.
    last_ = now;
    // The page's events are taken once a frame, whoever plays it.
    frontend_.pollEvents(engine_, script_ ? scriptFrameTime : frameTime);
    bool played = false;
    if (script_) {
        played = script_->playFrame();
        // When the script has no frame left, the game still advances below in this same call, so
        // no animation frame goes by without a step.
        if (!played) {
            script_.reset();
            brawn_page_script_done();
        }
    }
    if (!played) {
        if (bot_) {
            bot_->step();
        }
        engine_.frame(frameTime);
    }
    // A hidden page skips only the painting; the game has already advanced, and the first-frame
    // notice waits for a real paint.
    if (!frontend_.hidden()) {
        frontend_.paint(engine_);
        if (!painted_) {
            painted_ = true;
            brawn_page_first_frame();
        }
    }
}

void WebGame::traceScreens() {
    // Checked first to spare the work of a snapshot nobody would receive.
    if (!Trace::enabled()) {
        return;
    }
    nlohmann::json fields = uiTraceFields(takeUiSnapshot(engine_.ui()));
    const Rect area = frontend_.gameAreaOnPage();
    fields["page"] = {area.x, area.y, area.width, area.height};
    Trace::emit("ui", std::move(fields));
}

} // namespace brawn::app
