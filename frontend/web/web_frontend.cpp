/*
 * Ties canvas, input, pause and painting together for the page's frame loop. pollEvents comes
 * first: it fits the canvas, derives the game area from it and hands area, input and hidden state
 * on. paint then draws with the size measured there.
 */
#include "frontend/web/web_frontend.h"

#include "frontend/render/frame_painter.h"
#include "frontend/ui/screen_font.h"
#include "frontend/web/bar_backdrop.h"
#include "frontend/web/web_canvas.h"
#include "frontend/web/web_input.h"
#include "frontend/window/focus_pause.h"
#include "platform/engine/engine.h"

namespace brawn::frontend {

// Member order matters: the canvas comes first because the input refers to it and its constructor
// makes the GL context current for the members after it. Destruction runs in reverse, so the
// context outlives them.
struct WebFrontend::Parts {
    explicit Parts(const Settings& s)
        : canvas("#canvas", s.maxPixelRatio), painter(screenFontFile), input(canvas) {}

    WebCanvas canvas;
    FramePainter painter;
    BarBackdrop backdrop;
    WebInput input;
    FocusPause pause;
};

WebFrontend::WebFrontend(const Settings& settings) : parts_(std::make_unique<Parts>(settings)) {}

WebFrontend::~WebFrontend() {
    // Any GL objects the parts delete belong to this context, so it has to be current before they
    // go.
    parts_->canvas.makeCurrent();
}

void WebFrontend::pollEvents(Engine& engine, double frameTime) {
    parts_->canvas.fitToPage();
    const GameArea area = GameArea::fit(parts_->canvas.drawableSize());
    // The new area has to be in place before touches and clicks of this page size are converted.
    parts_->input.setArea(area);
    engine.screen() = Screen{area.width, area.height};
    parts_->input.queue().applyFrame(engine.input(), static_cast<float>(frameTime));
    parts_->pause.setMinimized(parts_->input.hidden());
    parts_->pause.update(engine);
}

void WebFrontend::paint(Engine& engine) {
    const PixelSize drawable = parts_->canvas.drawableSize();
    const GameArea area = GameArea::fit(drawable);
    engine.screen() = Screen{area.width, area.height};
    parts_->canvas.makeCurrent();
    parts_->painter.paint(engine, area, drawable);
    parts_->backdrop.paint(area, drawable);
}

bool WebFrontend::hidden() const {
    return parts_->input.hidden();
}

Rect WebFrontend::gameAreaOnPage() const {
    const GameArea area = GameArea::fit(parts_->canvas.drawableSize());
    // Inverse of the canvas scale: at scale 2, an area starting at pixel 100 lies at 50 on the
    // page.
    const auto css = static_cast<float>(1.0 / parts_->canvas.scale());
    return {static_cast<float>(area.x) * css, static_cast<float>(area.y) * css,
            static_cast<float>(area.width) * css, static_cast<float>(area.height) * css};
}

} // namespace brawn::frontend
