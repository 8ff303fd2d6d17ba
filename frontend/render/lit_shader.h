#pragma once

#include <array>
#include <memory>

#include "frontend/render/scene_lighting.h"
#include "platform/core/math.h"

namespace brawn::frontend {

// The default surface look: the material's colour times its main texture, lit by the
// directional lights (diffuse with a soft highlight) over a sky-to-ground ambient. Meshes with
// normals are lit at their vertices, meshes without are shaded flat per face, and unlit
// materials show their colour as it is. Each combination is a program of its own, made on first
// use: a software renderer pays for both sides of a branch, so the shaders have none.
class LitShader {
public:
    LitShader();
    ~LitShader();
    LitShader(const LitShader&) = delete;
    LitShader& operator=(const LitShader&) = delete;

    // Once per camera, before its meshes.
    void beginView(const Mat4& viewProjection, Vec3 cameraPosition, const SceneLighting& lighting);
    // Once per mesh, picking the program; a main texture (`textured`) is bound to unit 0 by the
    // caller.
    void setObject(const Mat4& model, Color color, bool hasNormals, bool lit, bool textured);

private:
    struct Program;
    static constexpr int variants = 8;

    Program& program(int variant);

    std::array<std::unique_ptr<Program>, variants> programs_;
    Mat4 viewProjection_{1};
    Vec3 cameraPosition_{0};
    SceneLighting lighting_;
    // Goes up with every view, so each program takes the view when it is next used.
    unsigned viewSerial_ = 0;
    Program* current_ = nullptr;
};

} // namespace brawn::frontend
