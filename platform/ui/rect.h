#pragma once

#include "platform/core/math.h"

namespace brawn {

// An axis-aligned rectangle: its bottom-left corner and its size. Screen rectangles are in
// pixels with the origin at the bottom left of the screen.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The left and bottom edges belong to the rectangle, the right and top edges do not, so
    // two rectangles side by side never both contain a point.
    bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace brawn
