/*
 * Turns the strokes a drawing surface holds into smoothed lines, computed afresh on each call,
 * with empty strokes left out.
 */
#include "platform/gesture/drawing_ink.h"

#include "platform/gesture/drawing_surface.h"
#include "platform/gesture/ink_line.h"

namespace brawn {

std::vector<std::vector<Vec2>> DrawingInk::lines(float piece) const {
    std::vector<std::vector<Vec2>> out;
    if (!surface) {
        return out;
    }
    for (const GestureStroke& stroke : surface->strokes()) {
        if (!stroke.empty()) {
            out.push_back(inkLine(stroke, piece));
        }
    }
    return out;
}

} // namespace brawn
