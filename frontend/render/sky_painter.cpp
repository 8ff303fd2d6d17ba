#include "frontend/render/sky_painter.h"

#include <glm/gtc/type_ptr.hpp>

#include "frontend/render/scene_lighting.h"

namespace brawn::frontend {

namespace {

// One triangle covering the view, made from the vertex index alone. The way each corner looks
// is linear across the screen, so only its length is left to the pixels.
constexpr const char* skyVertexSource = R"(
uniform mat4 uInverse;
out vec3 vLook;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    vec4 far = uInverse * vec4(ndc, 1.0, 1.0);
    vLook = far.xyz * sign(far.w);
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

constexpr const char* skyFragmentSource = R"(
precision highp float;
in vec3 vLook;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    float up = normalize(vLook).y;
    vec3 sky = mix(uHorizon, uTop, smoothstep(0.0, 0.55, up));
    vec3 ground = uHorizon * mix(0.85, 0.6, smoothstep(0.0, -0.4, up));
    fragColor = vec4(up >= 0.0 ? sky : ground, 1.0);
}
)";

} // namespace

SkyPainter::SkyPainter()
    : program_("sky", skyVertexSource, skyFragmentSource),
      inverseLocation_(program_.uniform("uInverse")), topLocation_(program_.uniform("uTop")),
      horizonLocation_(program_.uniform("uHorizon")) {}

void SkyPainter::draw(const Mat4& projection, const Mat4& view, const SceneLighting& lighting) {
    // Only the way the camera looks matters to the sky, not where it stands.
    Mat4 rotation = view;
    rotation[3] = Vec4(0, 0, 0, 1);
    const Mat4 inverse = glm::inverse(projection * rotation);
    program_.use();
    glUniformMatrix4fv(inverseLocation_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(topLocation_, 1, glm::value_ptr(lighting.skyTop));
    glUniform3fv(horizonLocation_, 1, glm::value_ptr(lighting.skyHorizon));
    // On the far plane, behind whatever has been drawn.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(empty_.get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

} // namespace brawn::frontend
