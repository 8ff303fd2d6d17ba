#pragma once

#include <optional>
#include <string>

#include "frontend/input/input_queue.h"
#include "frontend/window/game_area.h"

namespace brawn::frontend {

class WebCanvas;

// The page's input for the game: the canvas's touches (the first finger only, as the game is
// played with one; others that join are ignored until it lifts), the mouse on the canvas for
// a browser without a touch screen, and the keyboard. Touches are kept from scrolling,
// zooming or selecting on the page. Whether the tab is hidden is tracked here as well.
class WebInput {
public:
    explicit WebInput(const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Where this frame's points land: the game area in the canvas's drawing buffer.
    void setArea(const GameArea& area) { area_ = area; }
    InputQueue& queue() { return queue_; }
    bool hidden() const { return hidden_; }

    // For the callbacks: a point in CSS pixels of the canvas, in game pixels.
    Vec2 toGame(long x, long y) const;
    void touchStarted(long id, Vec2 at);
    void touchMoved(long id, Vec2 at);
    void touchEnded(long id, Vec2 at);
    void setHidden(bool hidden) { hidden_ = hidden; }

private:
    const WebCanvas& canvas_;
    GameArea area_;
    InputQueue queue_;
    std::optional<long> finger_;
    bool hidden_ = false;
};

// The engine's name for a key of the page (its KeyboardEvent.key and location), as the desktop
// names it: lower case letters, "space", "escape", "return", "left", "left shift" and so on.
std::string webKeyName(const std::string& key, unsigned long location);

} // namespace brawn::frontend
