#pragma once

#include "frontend/gl/shader_program.h"
#include "platform/core/math.h"

namespace brawn::frontend {

struct SceneLighting;

// The default surface look: the material's colour times its main texture, lit by the
// directional lights (diffuse with a soft highlight) over a sky-to-ground ambient. Meshes
// without normals are shaded flat per face; unlit materials show their colour as it is.
class LitShader {
public:
    LitShader();

    // Once per camera, before its meshes.
    void beginView(const Mat4& viewProjection, Vec3 cameraPosition, const SceneLighting& lighting);
    // Once per mesh; the main texture is bound to unit 0 by the caller.
    void setObject(const Mat4& model, Color color, bool hasNormals, bool lit);

private:
    ShaderProgram program_;
    GLint viewProjection_;
    GLint model_;
    GLint normalMatrix_;
    GLint color_;
    GLint hasNormals_;
    GLint lit_;
    GLint cameraPosition_;
    GLint lightCount_;
    GLint lightDirections_;
    GLint lightColors_;
    GLint ambientSky_;
    GLint ambientGround_;
    GLint mainTexture_;
};

} // namespace brawn::frontend
