#include "frontend/render/lit_shader.h"

#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "frontend/render/scene_lighting.h"

namespace brawn::frontend {

namespace {

constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* fragmentSource = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform bool uHasNormals;
uniform bool uLit;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec3 uLightDirections[4];
uniform vec3 uLightColors[4];
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec4 fragColor;
void main() {
    vec4 base = uColor * texture(uMainTex, vUv);
    if (!uLit) {
        fragColor = base;
        return;
    }
    // The world is left-handed, so the face normal is dFdy × dFdx.
    vec3 n = uHasNormals ? normalize(vNormal) : normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 highlight = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) {
            break;
        }
        vec3 l = uLightDirections[i];
        float diffuse = max(dot(n, l), 0.0);
        light += uLightColors[i] * diffuse;
        float facing = step(0.0001, diffuse);
        highlight += uLightColors[i] * facing * 0.12 * pow(max(dot(n, normalize(l + toEye)), 0.0), 24.0);
    }
    fragColor = vec4(base.rgb * light + highlight, base.a);
}
)";

} // namespace

LitShader::LitShader()
    : program_("lit", vertexSource, fragmentSource),
      viewProjection_(program_.uniform("uViewProjection")), model_(program_.uniform("uModel")),
      normalMatrix_(program_.uniform("uNormalMatrix")), color_(program_.uniform("uColor")),
      hasNormals_(program_.uniform("uHasNormals")), lit_(program_.uniform("uLit")),
      cameraPosition_(program_.uniform("uCameraPosition")),
      lightCount_(program_.uniform("uLightCount")),
      lightDirections_(program_.uniform("uLightDirections")),
      lightColors_(program_.uniform("uLightColors")), ambientSky_(program_.uniform("uAmbientSky")),
      ambientGround_(program_.uniform("uAmbientGround")),
      mainTexture_(program_.uniform("uMainTex")) {}

void LitShader::beginView(const Mat4& viewProjection, Vec3 cameraPosition,
                          const SceneLighting& lighting) {
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(cameraPosition));
    std::array<Vec3, SceneLighting::maxLights> directions{};
    std::array<Vec3, SceneLighting::maxLights> colors{};
    for (std::size_t i = 0; i < directions.size(); ++i) {
        directions[i] = lighting.lights[i].towardLight;
        colors[i] = lighting.lights[i].color;
    }
    glUniform1i(lightCount_, lighting.lightCount);
    glUniform3fv(lightDirections_, SceneLighting::maxLights, glm::value_ptr(directions[0]));
    glUniform3fv(lightColors_, SceneLighting::maxLights, glm::value_ptr(colors[0]));
    glUniform3fv(ambientSky_, 1, glm::value_ptr(lighting.ambientSky));
    glUniform3fv(ambientGround_, 1, glm::value_ptr(lighting.ambientGround));
    glUniform1i(mainTexture_, 0);
}

void LitShader::setObject(const Mat4& model, Color color, bool hasNormals, bool lit) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(color_, color.r, color.g, color.b, color.a);
    glUniform1i(hasNormals_, hasNormals ? 1 : 0);
    glUniform1i(lit_, lit ? 1 : 0);
}

} // namespace brawn::frontend
