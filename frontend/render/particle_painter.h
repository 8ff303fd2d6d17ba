#pragma once

#include <vector>

#include "frontend/gl/gl_name.h"
#include "frontend/gl/shader_program.h"
#include "platform/core/math.h"

namespace brawn {
class Camera;
class ParticleEffect;
} // namespace brawn

namespace brawn::frontend {

class TextureCache;

// Draws the live particles of the scene's effects as quads facing the camera, blended over the
// meshes from the back forward. A particle is tinted by its own colour and its effect's
// material, fades out over the last part of its life, and is a soft round dot unless the
// material gives it a texture.
class ParticlePainter {
public:
    ParticlePainter();

    void draw(const std::vector<const ParticleEffect*>& effects, const Camera& camera,
              const Mat4& viewProjection, TextureCache& textures);

private:
    struct Vertex {
        Vec3 position;
        Vec2 corner;
        Color color;
    };

    struct Program {
        explicit Program(bool textured);
        ShaderProgram program;
        GLint viewProjection;
    };

    Program dots_;
    Program textured_;
    GlVertexArray vertexArray_;
    GlBuffer vertices_;
    std::vector<Vertex> scratch_;
};

} // namespace brawn::frontend
