#pragma once

#include "frontend/window/game_area.h"

namespace brawn::frontend {

// The page's canvas and its WebGL 2 context. The canvas fills the page; its drawing buffer
// follows the size it is shown at, times the device's pixel ratio up to a cap (a phone's 3x
// costs more than it shows), and is resized between frames when the page's size changes.
class WebCanvas {
public:
    // `selector` names the canvas element ("#canvas"). Throws std::runtime_error when the
    // browser gives no WebGL 2 context.
    WebCanvas(const char* selector, double maxPixelRatio);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Brings the drawing buffer to the canvas's shown size; call before each frame.
    void fitToPage();
    PixelSize drawableSize() const { return drawable_; }
    // Drawing-buffer pixels per CSS pixel of the page.
    double scale() const { return scale_; }
    void makeCurrent();

private:
    const char* selector_;
    double maxPixelRatio_;
    int context_ = 0;
    PixelSize drawable_;
    double scale_ = 1;
};

} // namespace brawn::frontend
