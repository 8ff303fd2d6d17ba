/*
 * Fits the game's rectangle into a drawable of any shape and converts points on the drawable into
 * that rectangle's own bottom-up pixels.
 */
#include "frontend/window/game_area.h"

#include <algorithm>
#include <cmath>

namespace brawn::frontend {

GameArea GameArea::fit(PixelSize drawable, float aspect) {
    if (drawable.width <= 0 || drawable.height <= 0) {
        return {};
    }
    const auto w = static_cast<float>(drawable.width);
    const auto h = static_cast<float>(drawable.height);
    GameArea area;
    // A 1920x1080 drawable at 9:16 gives 1080 * 0.5625 = 607.5, rounded to 608 wide and 1080 high,
    // with x = 656.
    area.width = std::min(drawable.width, static_cast<int>(std::lround(h * aspect)));
    area.height = std::min(drawable.height, static_cast<int>(std::lround(w / aspect)));
    area.width = std::max(area.width, 1);
    area.height = std::max(area.height, 1);
    area.x = (drawable.width - area.width) / 2;
    area.y = (drawable.height - area.height) / 2;
    return area;
}

Vec2 GameArea::toGame(Vec2 drawablePoint) const {
    return {drawablePoint.x - static_cast<float>(x),
            static_cast<float>(height) - (drawablePoint.y - static_cast<float>(y))};
}

} // namespace brawn::frontend
