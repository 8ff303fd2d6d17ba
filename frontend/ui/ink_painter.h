#pragma once

#include <vector>

#include "frontend/ui/ui_batch.h"

namespace brawn {
class DrawingInk;
}

namespace brawn::frontend {

struct ElementFrame;

// Adds a drawing surface's ink to the interface batch: each piece of each line is a capsule (a
// quad whose rounded corners make half circles at both ends), so pieces overlap into round
// joints and the whole ink, edge and core, goes out in the batch's plain draw call. All edges
// come first, so where two strokes cross the core of neither is cut by the other's edge.
// `fade` is what the canvas groups above leave of its alpha; `white` is the plain texture.
void paintInk(const DrawingInk& ink, const ElementFrame& frame, float fade, UiBatch& batch,
              GLuint white);

} // namespace brawn::frontend
