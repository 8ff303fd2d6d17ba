#pragma once

#include "platform/core/math.h"

namespace brawn::frontend {

// A size in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Where the game's picture goes in the window: the largest rectangle of the phone's aspect that
// fits the drawable, centred, with black bars on the other two sides. Measured in drawable
// pixels from the top left, as SDL reports positions.
struct GameArea {
    // Portrait phone, width over height.
    static constexpr float phoneAspect = 9.0f / 16.0f;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static GameArea fit(PixelSize drawable, float aspect = phoneAspect);

    PixelSize size() const { return {width, height}; }
    // A drawable point (top-left origin) in game pixels, from the area's bottom left as the
    // engine's screen positions are.
    Vec2 toGame(Vec2 drawablePoint) const;
    // The area's lower edge in GL's bottom-up window coordinates.
    int glY(int drawableHeight) const { return drawableHeight - y - height; }

    friend bool operator==(const GameArea&, const GameArea&) = default;
};

} // namespace brawn::frontend
