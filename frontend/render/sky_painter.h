#pragma once

#include "frontend/gl/gl_name.h"
#include "frontend/gl/shader_program.h"
#include "platform/core/math.h"

namespace brawn::frontend {

struct SceneLighting;

// Paints the sky behind a camera's view: a gradient from the horizon colour to the overhead
// colour by how far up each pixel looks, and a darker band below the horizon. It lies on the
// far plane, so painted after the opaque meshes it fills only the pixels they left.
class SkyPainter {
public:
    SkyPainter();

    // With the camera's matrices; only the way it looks matters, not where it stands.
    void draw(const Mat4& projection, const Mat4& view, const SceneLighting& lighting);

private:
    ShaderProgram program_;
    GlVertexArray empty_;
    GLint inverseLocation_;
    GLint topLocation_;
    GLint horizonLocation_;
};

} // namespace brawn::frontend
