#pragma once

#include <memory>

#include "platform/ui/rect.h"

namespace brawn {
class Engine;
}

namespace brawn::frontend {

// The game in a page: the canvas it is painted on, the touches and keys it takes, and the hold
// while the tab is hidden. The page's animation frames drive it: events, frame, paint; the
// browser shows what was painted when the frame's callback returns.
class WebFrontend {
public:
    struct Settings {
        // Drawing-buffer pixels per CSS pixel at most: the phone's own ratio beyond this costs
        // more frame time than it shows.
        double maxPixelRatio = 2.0;
    };

    // Throws std::runtime_error with one clear sentence when the browser cannot show the game.
    explicit WebFrontend(const Settings& settings);
    ~WebFrontend();
    WebFrontend(const WebFrontend&) = delete;
    WebFrontend& operator=(const WebFrontend&) = delete;

    // Before each engine frame of `frameTime` seconds: the page's size, this frame's input and
    // the hold into the engine.
    void pollEvents(Engine& engine, double frameTime);
    void paint(Engine& engine);
    // The tab is hidden, so painting can wait.
    bool hidden() const;
    // Where the game's picture lies on the page, in CSS pixels from its top left.
    Rect gameAreaOnPage() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace brawn::frontend
