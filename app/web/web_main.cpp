#include <emscripten/emscripten.h>
#include <exception>
#include <memory>
#include <string>

#include "app/web/web_game.h"
#include "platform/core/log.h"

// clang-format off
EM_JS(void, brawn_page_console, (int level, const char* message), {
    const text = "brawn: " + UTF8ToString(message);
    if (level === 2)
        console.error(text);
    else if (level === 1)
        console.warn(text);
    else
        console.log(text);
});
// clang-format on

// clang-format off
EM_JS(void, brawn_page_failed, (const char* message), {
    if (Module.brawnFailed)
        Module.brawnFailed(UTF8ToString(message));
});
// clang-format on

namespace {

// The game of this page, for as long as the page is open.
std::unique_ptr<brawn::app::WebGame> game;

void animationFrame() {
    try {
        game->frame(emscripten_get_now() / 1000.0);
    } catch (const std::exception& e) {
        // Whatever the engine could not keep to one component: the page says so and stops.
        emscripten_cancel_main_loop();
        brawn_page_console(2, e.what());
        brawn_page_failed(e.what());
    }
}

} // namespace

// For tools that drive the page (window.brawnTraceScreens): a `ui` trace line of the screens.
extern "C" EMSCRIPTEN_KEEPALIVE void brawn_trace_screens() {
    if (!game) {
        return;
    }
    try {
        game->traceScreens();
    } catch (const std::exception& e) {
        brawn_page_console(2, e.what());
    }
}

int main() {
    using namespace brawn;
    Log::setSink([](Log::Level level, std::string_view message) {
        const int rank = level == Log::Level::Error ? 2 : level == Log::Level::Warning ? 1 : 0;
        brawn_page_console(rank, std::string(message).c_str());
    });
    try {
        game = std::make_unique<app::WebGame>(app::PageSettings::fromPage());
    } catch (const std::exception& e) {
        brawn_page_failed(e.what());
        return 1;
    }
    emscripten_set_main_loop(animationFrame, 0, false);
    return 0;
}
