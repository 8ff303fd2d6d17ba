/*
 * Gathers quads as vertices in memory and sends them to the GPU when the texture or program
 * changes, the batch is full, or the caller flushes. A frame runs begin, then add for each quad
 * from back to front, then flush; quads still waiting at the next begin are thrown away. The index
 * buffer is built once for the largest batch, since each quad uses the same two-triangle pattern,
 * and only vertices are uploaded per draw. One vertex layout serves both the plain and the radial
 * program.
 */
#include "frontend/ui/ui_batch.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace brawn::frontend {

namespace {

// Quads per draw call; past this the batch draws and starts again.
constexpr std::size_t maxQuads = 8192;

// Turns pixels from the bottom left into clip space: on a screen 1920 wide, x = 960 gives 960 /
// 1920 * 2 - 1 = 0, the middle.
constexpr const char* uiVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in vec3 aShape;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec2 vHalfSize;
out vec3 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape: corner radius, radial fill, glyph flag. A software renderer pays for both sides of a
// branch, so the shapes are selected rather than branched to, and radial fills, the one costly
// shape, have a program of their own.
constexpr const char* uiFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec2 vHalfSize;
in vec3 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec4 c = vShape.z > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
    float radius = vShape.x;
    vec2 q = abs(vLocal) - (vHalfSize - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    c.a *= radius > 0.0 ? clamp(0.5 - d, 0.0, 1.0) : 1.0;
#ifdef RADIAL
    float angle = atan(vLocal.x, vLocal.y);
    angle += angle < 0.0 ? 6.28318531 : 0.0;
    if (angle > vShape.y * 6.28318531) {
        discard;
    }
#endif
    fragColor = c;
}
)";

// The define has to come before the body, whose #ifdef reads it.
std::string fragmentSource(bool radial) {
    return std::string(radial ? "#define RADIAL\n" : "") + "precision highp float;\n" +
           uiFragmentBody;
}

// Records the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the vertex buffer must
// be bound first. The offset is in bytes, passed as a pointer as GL expects.
void attribute(GLuint index, GLint components, std::size_t offset, GLsizei stride) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

} // namespace

// Members are initialised in the order they are declared, so the program exists before its
// uniforms are looked up.
UiBatch::Program::Program(bool radial)
    : program(radial ? "radial interface" : "interface", uiVertexSource, fragmentSource(radial)),
      screenSize(program.uniform("uScreenSize")), texture(program.uniform("uTexture")) {}

// Needs a current GL context, as it creates the programs and sets up the buffers.
UiBatch::UiBatch() : plain_(false), radial_(true) {
    glSamplerParameteri(sampler_.get(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_.get(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_.get(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_.get(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    attribute(0, 2, offsetof(Vertex, position), stride);
    attribute(1, 2, offsetof(Vertex, uv), stride);
    attribute(2, 4, offsetof(Vertex, color), stride);
    attribute(3, 2, offsetof(Vertex, local), stride);
    attribute(4, 2, offsetof(Vertex, halfSize), stride);
    // Reads radius, fill and glyph as one vec3, so those three floats must stay next to each other
    // and in this order in Vertex.
    attribute(5, 3, offsetof(Vertex, radius), stride);
    std::vector<std::uint32_t> indices;
    indices.reserve(maxQuads * 6);
    for (std::uint32_t q = 0; q < maxQuads; ++q) {
        // Two triangles share the diagonal from corner 0 to corner 2; the second quad gets 4, 5, 6
        // and 4, 6, 7.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            indices.push_back(q * 4 + i);
        }
    }
    // The vertex array remembers this binding, so it must be bound here, and flush needs to bind
    // only the vertex array to have its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void UiBatch::begin(PixelSize screen) {
    screen_ = screen;
    vertices_.clear();
    currentTexture_ = 0;
}

void UiBatch::add(const UiQuad& quad, GLuint texture) {
    const bool radial = quad.radialFill >= 0;
    // The size limit keeps a draw within the prepared indices: 8192 quads make 32768 vertices.
    if (texture != currentTexture_ || radial != currentRadial_ ||
        vertices_.size() >= maxQuads * 4) {
        // flush draws with the current texture and program, so it must run before they are
        // replaced.
        flush();
        currentTexture_ = texture;
        currentRadial_ = radial;
    }
    const Vec2 h = quad.halfSize;
    // Positions measured from the quad's centre, in the same corner order as `corners`.
    // Interpolated across the quad, they tell the fragment shader how far each pixel is from the
    // rounded edge and at what angle it lies for a radial fill.
    const std::array<Vec2, 4> local{Vec2(-h.x, -h.y), Vec2(h.x, -h.y), Vec2(h.x, h.y),
                                    Vec2(-h.x, h.y)};
    for (std::size_t i = 0; i < 4; ++i) {
        vertices_.push_back({quad.corners[i], quad.uvs[i], quad.color, local[i], h,
                             quad.cornerRadius, quad.radialFill, quad.glyph ? 1.0f : 0.0f});
    }
}

// Draws what has been gathered and empties the list; with nothing waiting it leaves GL untouched.
// Depth testing and culling stay off and blending stays on afterwards, so code that draws next
// must set what it needs.
void UiBatch::flush() {
    if (vertices_.empty()) {
        return;
    }
    const Program& p = currentRadial_ ? radial_ : plain_;
    p.program.use();
    glUniform2f(p.screenSize, static_cast<float>(screen_.width),
                static_cast<float>(screen_.height));
    glUniform1i(p.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, currentTexture_);
    // While bound, the sampler overrides the filtering and wrapping stored in the texture itself.
    // It is unbound after the draw so that later users of unit 0 get their textures' own settings.
    glBindSampler(0, sampler_.get());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it builds up as coverage: 0.5 over an opaque 1 gives 0.5 +
    // 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Four vertices become six indices, so 3 quads take 12 / 4 * 6 = 18.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_INT,
                   nullptr);
    glBindSampler(0, 0);
    vertices_.clear();
}

} // namespace brawn::frontend
