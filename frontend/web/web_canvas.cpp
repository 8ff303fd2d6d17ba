/*
 * Creates the WebGL 2 context on the page's canvas and keeps its drawing buffer matched to the
 * size shown. The constructor makes the context current and sizes the buffer once; fitToPage then
 * repeats the measuring and updates scale_ and drawable_ together.
 */
#include "frontend/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <emscripten/html5.h>
#include <stdexcept>

namespace brawn::frontend {

WebCanvas::WebCanvas(const char* selector, double maxPixelRatio)
    : selector_(selector), maxPixelRatio_(maxPixelRatio) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // The renderer smooths its own edges where it matters; multisampling a phone's full
    // resolution costs more than it shows.
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(selector_, &attributes);
    // Emscripten reports failure as zero or a negative value.
    if (context_ <= 0) {
        throw std::runtime_error("this browser gives no WebGL 2, which the game needs");
    }
    makeCurrent();
    fitToPage();
}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(context_);
}

void WebCanvas::fitToPage() {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(selector_, &cssWidth, &cssHeight);
    scale_ = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, maxPixelRatio_);
    // A canvas of 390 x 844 CSS pixels at ratio 3 with a cap of 2 gives 780 x 1688. A collapsed
    // canvas still gets one pixel each way.
    const PixelSize wanted{std::max(1, static_cast<int>(std::lround(cssWidth * scale_))),
                           std::max(1, static_cast<int>(std::lround(cssHeight * scale_)))};
    // Setting a canvas's size clears it and reallocates its buffer even when nothing changed, so
    // equal sizes are skipped.
    if (wanted != drawable_) {
        emscripten_set_canvas_element_size(selector_, wanted.width, wanted.height);
        drawable_ = wanted;
    }
}

void WebCanvas::makeCurrent() {
    emscripten_webgl_make_context_current(context_);
}

} // namespace brawn::frontend
