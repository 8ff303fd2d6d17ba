/*
 * Builds and drives the shader programs that draw the scene's surfaces. beginView only stores the
 * camera and lights; setObject picks the program for a mesh, binds it if it is not the current
 * one, brings its view uniforms up to date and then sets the mesh's own. Programs are compiled
 * from shared source text with different defines and kept for reuse. beginView must come before a
 * view's first setObject, which must come before that mesh is drawn.
 */
#include "frontend/render/lit_shader.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "frontend/gl/shader_program.h"

namespace brawn::frontend {

namespace {

// Variant bits.
constexpr int textured = 1;
// Without this bit the vertex stage passes on a light of 1 and a highlight of 0, so the base
// colour comes out unchanged.
constexpr int lit = 2;
// Set only together with lit; it moves the shading from the vertex stage to the fragment stage,
// where the derivatives that give the face normal exist.
constexpr int flat = 4;

// The light on a surface: the sky-to-ground ambient by how far it faces up, plus each light's
// diffuse share and a soft highlight toward the eye.
constexpr const char* shading = R"(
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec3 uLightDirections[4];
uniform vec3 uLightColors[4];
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
void shade(vec3 n, vec3 world, out vec3 light, out vec3 highlight) {
    vec3 toEye = normalize(uCameraPosition - world);
    light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    highlight = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) {
            break;
        }
        vec3 l = uLightDirections[i];
        float diffuse = max(dot(n, l), 0.0);
        light += uLightColors[i] * diffuse;
        float facing = step(0.0001, diffuse);
        highlight += uLightColors[i] * facing * 0.12 *
                     pow(max(dot(n, normalize(l + toEye)), 0.0), 24.0);
    }
}
)";

// Surfaces with normals are lit at their vertices, which the low-poly shapes hardly show and a
// software renderer's fill rate needs; surfaces without are lit per pixel by their faces.
constexpr const char* vertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec2 vUv;
out vec3 vLight;
out vec3 vHighlight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv;
#if defined(LIT) && !defined(FLAT)
    shade(normalize(uNormalMatrix * aNormal), vWorld, vLight, vHighlight);
#else
    vLight = vec3(1.0);
    vHighlight = vec3(0.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

// The highlight is added after the base colour is multiplied by the light, so it keeps the light's
// own colour even on dark surfaces. Alpha is not affected by lighting.
constexpr const char* fragmentBody = R"(
in vec3 vWorld;
in vec2 vUv;
in vec3 vLight;
in vec3 vHighlight;
uniform sampler2D uMainTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = uColor * texture(uMainTex, vUv);
#else
    vec4 base = uColor;
#endif
    vec3 light = vLight;
    vec3 highlight = vHighlight;
#if defined(LIT) && defined(FLAT)
    // The world is left-handed, so the face normal is dFdy × dFdx.
    shade(normalize(cross(dFdy(vWorld), dFdx(vWorld))), vWorld, light, highlight);
#endif
    fragColor = vec4(base.rgb * light + highlight, base.a);
}
)";

// The defines must stand ahead of the shared source, since its #if tests read them. Variant 3
// gives TEXTURED and LIT.
std::string defines(int variant) {
    std::string d;
    if (variant & textured) {
        d += "#define TEXTURED\n";
    }
    if (variant & lit) {
        d += "#define LIT\n";
    }
    if (variant & flat) {
        d += "#define FLAT\n";
    }
    return d;
}

} // namespace

// One compiled variant with its uniform locations, looked up once here instead of for every mesh.
struct LitShader::Program {
    explicit Program(int variant)
        : program("lit", defines(variant) + shading + vertexBody,
                  // Uniforms both stages use must agree on precision.
                  defines(variant) + "precision highp float;\n" + shading + fragmentBody),
          viewProjection(program.uniform("uViewProjection")), model(program.uniform("uModel")),
          normalMatrix(program.uniform("uNormalMatrix")), color(program.uniform("uColor")),
          cameraPosition(program.uniform("uCameraPosition")),
          lightCount(program.uniform("uLightCount")),
          lightDirections(program.uniform("uLightDirections")),
          lightColors(program.uniform("uLightColors")), ambientSky(program.uniform("uAmbientSky")),
          ambientGround(program.uniform("uAmbientGround")) {
        // glUniform calls write to the program in use, so it is bound first. The sampler's unit is
        // kept by the program and never needs setting again.
        program.use();
        glUniform1i(program.uniform("uMainTex"), 0);
    }

    // Has to be declared before the locations: members are initialised in this order, and each
    // location is asked of the finished program.
    ShaderProgram program;
    GLint viewProjection;
    GLint model;
    GLint normalMatrix;
    GLint color;
    GLint cameraPosition;
    GLint lightCount;
    GLint lightDirections;
    GLint lightColors;
    GLint ambientSky;
    GLint ambientGround;
    // The shader's own count is at least 1 after the first beginView, so a new program is seen as
    // out of date and takes the view.
    unsigned viewSerial = 0;
};

// Defined here, where Program is complete, because destroying the unique_ptrs needs its full type.
LitShader::LitShader() = default;
LitShader::~LitShader() = default;

// Compiles the variant on first use, so that first mesh pays for it. The variant indexes the array
// directly and must lie in 0 to 7.
LitShader::Program& LitShader::program(int variant) {
    auto& slot = programs_[static_cast<std::size_t>(variant)];
    if (!slot) {
        slot = std::make_unique<Program>(variant);
    }
    return *slot;
}

void LitShader::beginView(const Mat4& viewProjection, Vec3 cameraPosition,
                          const SceneLighting& lighting) {
    viewProjection_ = viewProjection;
    cameraPosition_ = cameraPosition;
    lighting_ = lighting;
    ++viewSerial_;
    // Other code may have bound its own program since the last view, so the first mesh must bind
    // again.
    current_ = nullptr;
}

void LitShader::setObject(const Mat4& model, Color color, bool hasNormals, bool isLit,
                          bool isTextured) {
    // A textured, lit mesh without normals gives 1 + 2 + 4 = 7. An unlit one without normals gets
    // no flat bit, as it needs no normal.
    const int variant =
        (isTextured ? textured : 0) | (isLit ? lit : 0) | (isLit && !hasNormals ? flat : 0);
    Program& p = program(variant);
    if (&p != current_) {
        p.program.use();
        current_ = &p;
    }
    // Uniform values stay with their program, so each program needs the view only once, at its
    // first mesh in that view.
    if (p.viewSerial != viewSerial_) {
        p.viewSerial = viewSerial_;
        // glUniform3fv reads consecutive vectors, so directions and colours are split out of the
        // light structs into arrays of their own.
        std::array<Vec3, SceneLighting::maxLights> directions{};
        std::array<Vec3, SceneLighting::maxLights> colors{};
        for (std::size_t i = 0; i < directions.size(); ++i) {
            directions[i] = lighting_.lights[i].towardLight;
            colors[i] = lighting_.lights[i].color;
        }
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniform3fv(p.cameraPosition, 1, glm::value_ptr(cameraPosition_));
        // All slots are uploaded, but the shader's loop stops at this count, so the unused ones
        // add no light.
        glUniform1i(p.lightCount, lighting_.lightCount);
        glUniform3fv(p.lightDirections, SceneLighting::maxLights, glm::value_ptr(directions[0]));
        glUniform3fv(p.lightColors, SceneLighting::maxLights, glm::value_ptr(colors[0]));
        glUniform3fv(p.ambientSky, 1, glm::value_ptr(lighting_.ambientSky));
        glUniform3fv(p.ambientGround, 1, glm::value_ptr(lighting_.ambientGround));
    }
    // The inverse transpose keeps normals perpendicular to stretched surfaces: a scale of 2 along
    // x scales the normal's x by 0.5. The vertex shader normalizes the result.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.color, color.r, color.g, color.b, color.a);
}

} // namespace brawn::frontend
