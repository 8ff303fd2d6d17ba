#include "frontend/ui/ink_painter.h"

#include <algorithm>

#include "frontend/ui/element_frame.h"
#include "platform/gesture/drawing_ink.h"

namespace brawn::frontend {

namespace {
// Nothing thinner than this many pixels is drawn.
constexpr float thinnest = 0.25f;
// A piece of line is about this many core radii long: shorter pieces follow curves no better
// that anyone could see, and their overlapping ends cost more (bench_frontend_tattoo_ink: a
// screen full of ink paints in about 32 ms at this length, 40-48 ms at half of it).
constexpr float piecePerRadius = 3.0f;
// Pieces are at least this many pixels long, however thin the ink.
constexpr float shortestPiece = 2.0f;

UiQuad capsule(Vec2 a, Vec2 b, float radius, Color color) {
    const float length = glm::distance(a, b);
    const Vec2 along = length > 0 ? (b - a) / length : Vec2(1, 0);
    const Vec2 across{-along.y, along.x};
    UiQuad quad;
    quad.color = color;
    quad.halfSize = {length * 0.5f + radius, radius};
    quad.cornerRadius = radius;
    const Vec2 centre = (a + b) * 0.5f;
    const Vec2 x = along * quad.halfSize.x;
    const Vec2 y = across * radius;
    quad.corners = {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
    return quad;
}

void addCapsules(const std::vector<std::vector<Vec2>>& lines, float radius, Color color,
                 UiBatch& batch, GLuint white) {
    for (const std::vector<Vec2>& line : lines) {
        if (line.size() == 1) {
            batch.add(capsule(line[0], line[0], radius, color), white);
        }
        for (std::size_t i = 1; i < line.size(); ++i) {
            batch.add(capsule(line[i - 1], line[i], radius, color), white);
        }
    }
}

} // namespace

void paintInk(const DrawingInk& ink, const ElementFrame& frame, float fade, UiBatch& batch,
              GLuint white) {
    const float scale = frame.verticalScale();
    const float core = ink.width * 0.5f * scale;
    if (core < thinnest) {
        return;
    }
    const std::vector<std::vector<Vec2>> lines =
        ink.lines(std::max(core * piecePerRadius, shortestPiece));
    Color edge = ink.edgeColor;
    edge.a *= fade;
    const float edgeRadius = core + ink.edgeWidth * scale;
    if (edge.a > 0 && edgeRadius > core) {
        addCapsules(lines, edgeRadius, edge, batch, white);
    }
    Color colour = ink.color();
    colour.a *= fade;
    addCapsules(lines, core, colour, batch, white);
}

} // namespace brawn::frontend
