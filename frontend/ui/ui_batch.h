#pragma once

#include <array>
#include <vector>

#include "frontend/gl/gl_name.h"
#include "frontend/gl/shader_program.h"
#include "frontend/window/game_area.h"
#include "platform/core/math.h"

namespace brawn::frontend {

// One quad of the interface: four corners in screen pixels (bottom left, bottom right, top
// right, top left, origin at the bottom left), their texture coordinates and a colour, with
// what the shader needs for the shapes it cuts: rounded corners, a radial fill, or a glyph's
// coverage in place of colour.
struct UiQuad {
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    Color color = Color::white();
    // Half the quad's size in pixels, for the corner rounding and the radial fill.
    Vec2 halfSize{0};
    float cornerRadius = 0;
    // The share shown of a radial fill, clockwise from the top; negative for no fill.
    float radialFill = -1;
    // The texture is a glyph's coverage (one channel), tinted by the colour.
    bool glyph = false;
};

// Collects the interface's quads and draws them in as few calls as their textures (and radial
// fills, which have a program of their own) allow, in the order given, blended over what is
// already drawn.
class UiBatch {
public:
    UiBatch();

    // Starts a frame for a screen of this size.
    void begin(PixelSize screen);
    // A change of texture, or to or from a radial fill, first draws what came before.
    void add(const UiQuad& quad, GLuint texture);
    void flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
        Vec2 local;
        Vec2 halfSize;
        float radius;
        float fill;
        float glyph;
    };

    struct Program {
        explicit Program(bool radial);
        ShaderProgram program;
        GLint screenSize;
        GLint texture;
    };

    Program plain_;
    Program radial_;
    // Screens show their pictures near their own size: smooth, without mip levels, which a
    // software renderer would read eight texels a pixel for.
    GlSampler sampler_;
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;
    std::vector<Vertex> vertices_;
    GLuint currentTexture_ = 0;
    bool currentRadial_ = false;
    PixelSize screen_;
};

} // namespace brawn::frontend
