/*
 * Turns particles into camera-facing quads on the CPU and draws them with one call per effect,
 * through a vertex buffer that is refilled each time. Effects are ordered by their own position
 * and particles only within their effect, so the particles of two effects are never interleaved.
 * The depth test is used as the caller left it. Afterwards blending is off and depth writing on,
 * but face culling stays off.
 */
#include "frontend/render/particle_painter.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "frontend/render/texture_cache.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_effect.h"
#include "platform/render/texture.h"

namespace brawn::frontend {

namespace {

// The share of its life over which a particle fades out.
constexpr float fadeShare = 0.3f;

constexpr const char* particleVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Textured particles and soft dots are programs of their own: a software renderer pays for
// both sides of a branch.
constexpr const char* particleFragmentBody = R"(
in vec2 vCorner;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    fragColor = vColor * texture(uTexture, vCorner);
#else
    float d = length(vCorner * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, d)));
#endif
}
)";

// The define has to come before the body, whose #ifdef picks the textured or the dot version when
// the shader is compiled.
std::string fragmentSource(bool textured) {
    return std::string(textured ? "#define TEXTURED\n" : "") + "precision highp float;\n" +
           particleFragmentBody;
}

// Full strength until the last 30% of the life, then linear to 0: with lifetime 2 and age 1.7 it
// is 0.3 / 0.6 = 0.5. A lifetime of 0 or less would break the division, so such a particle does
// not fade.
float fade(const Particle& p) {
    if (p.lifetime <= 0) {
        return 1.0f;
    }
    return std::clamp((p.lifetime - p.age) / (p.lifetime * fadeShare), 0.0f, 1.0f);
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace

ParticlePainter::Program::Program(bool textured)
    : program(textured ? "textured particles" : "particles", particleVertexSource,
              fragmentSource(textured)),
      viewProjection(program.uniform("uViewProjection")) {
    // glUniform1i writes to the program in use, so this one must be current first. Sampler 0
    // matches the GL_TEXTURE0 unit that draw() makes active.
    program.use();
    glUniform1i(program.uniform("uTexture"), 0);
}

ParticlePainter::ParticlePainter() : dots_(false), textured_(true) {
    glBindVertexArray(vertexArray_.get());
    // glVertexAttribPointer records the buffer bound at that moment, so the buffer is bound before
    // the attributes are described. The vertex array keeps that layout, and draw() only has to
    // bind it again.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

void ParticlePainter::draw(const std::vector<const ParticleEffect*>& effects, const Camera& camera,
                           const Mat4& viewProjection, TextureCache& textures) {
    const Transform& eye = camera.transform();
    const Vec3 right = eye.right();
    const Vec3 up = eye.up();
    const Vec3 forward = eye.forward();
    const Vec3 origin = eye.position();

    // Effects from the farthest in, and each effect's particles likewise.
    std::vector<std::pair<float, const ParticleEffect*>> order;
    for (const ParticleEffect* effect : effects) {
        if (!effect->particles().empty()) {
            // Depth along the view direction, not straight-line distance, so effects side by side
            // on a plane facing the camera count as equally far.
            order.emplace_back(glm::dot(effect->transform().position() - origin, forward), effect);
        }
    }
    if (order.empty()) {
        return;
    }
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });

    // Either program may be picked for an effect below, so both get this camera's matrix up front.
    for (const Program* p : {&dots_, &textured_}) {
        p->program.use();
        glUniformMatrix4fv(p->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are still tested against the depth of the meshes but write none, so a soft edge
    // cannot cut out a particle drawn after it.
    glDepthMask(GL_FALSE);
    // With culling off, the winding of the quads does not matter, whatever front face the meshes
    // used.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glActiveTexture(GL_TEXTURE0);

    std::vector<const Particle*> particles;
    for (const auto& [distance, effect] : order) {
        particles.clear();
        for (const Particle& p : effect->particles()) {
            particles.push_back(&p);
        }
        std::sort(particles.begin(), particles.end(), [&](const Particle* a, const Particle* b) {
            return glm::dot(a->position - origin, forward) >
                   glm::dot(b->position - origin, forward);
        });
        const Color tint = effect->material ? effect->material->color() : Color::white();
        const auto texture = effect->material ? effect->material->mainTexture() : nullptr;
        // Clearing keeps the capacity, so the array stops growing once it has held the largest
        // effect.
        scratch_.clear();
        for (const Particle* p : particles) {
            Color c = times(p->color, tint);
            c.a *= fade(*p);
            // Half the size to each side of the centre: size 2 reaches 1 unit left, right, up and
            // down.
            const Vec3 r = right * (p->size * 0.5f);
            const Vec3 u = up * (p->size * 0.5f);
            const Vertex a{p->position - r - u, {0, 0}, c};
            const Vertex b{p->position + r - u, {1, 0}, c};
            const Vertex d{p->position + r + u, {1, 1}, c};
            const Vertex e{p->position - r + u, {0, 1}, c};
            // Two triangles, a-b-d and a-d-e, share the diagonal from the lower left to the upper
            // right corner, which makes six vertices per particle.
            scratch_.insert(scratch_.end(), {a, b, d, a, d, e});
        }
        glBindTexture(GL_TEXTURE_2D, textures.get(texture));
        (texture && texture->hasPixels() ? textured_ : dots_).program.use();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(Vertex)),
                     scratch_.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size()));
    }
    // glClear skips the depth buffer while depth writing is off, so the next camera's clear
    // depends on this.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace brawn::frontend
