/*
 * Builds a sphere-shaped head with expression blend shapes and paints textures that fit it. Mesh
 * and paint work in the same head coordinates: the mesh turns ring and sector into a point and a
 * uv, and the painter turns a uv back into that point before choosing a colour. This keeps painted
 * eyes and lips on the skin that the shapes move, so a feature shifted in the table has to be
 * shifted in the painter too. The mesh is built once and shared, while the colours come from the
 * caller.
 */
#include "content/kit/face_mesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/kit/materials.h"
#include "content/kit/texture_painter.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace brawn::content {

namespace {

constexpr int rings = 18;
constexpr int sectors = 26;
constexpr float radius = 0.5f;

// One shape moves the skin around `centre` by `delta`, fading out at `reach`; a mirrored
// shape moves the matching spot on the other side of the face too, mirrored.
struct FaceShape {
    const char* name;
    Vec3 centre;
    // Divides the distance in the falloff, so it must be above 0.
    float reach;
    Vec3 delta;
    bool mirrored = false;
};

// Positions on the front of the head: x across, y up, z out of the face.
const std::array<FaceShape, faceShapeCount> shapes{{
    {"BrowsRaise", {0, 0.2f, 0.44f}, 0.22f, {0, 0.04f, 0}},
    {"BrowLeftDown", {-0.14f, 0.19f, 0.45f}, 0.1f, {0.01f, -0.04f, 0.01f}},
    {"BrowLeftUp", {-0.16f, 0.19f, 0.44f}, 0.1f, {0, 0.04f, 0}},
    {"BrowRightDown", {0.14f, 0.19f, 0.45f}, 0.1f, {-0.01f, -0.04f, 0.01f}},
    {"BrowRightUp", {0.16f, 0.19f, 0.44f}, 0.1f, {0, 0.04f, 0}},
    {"EyesDroop", {0.14f, 0.1f, 0.46f}, 0.12f, {0.01f, -0.025f, 0}, true},
    {"EyesWide", {0.14f, 0.1f, 0.46f}, 0.1f, {0, 0.02f, 0.01f}, true},
    {"EyesSquint", {0.14f, 0.08f, 0.46f}, 0.1f, {0, 0.015f, -0.01f}, true},
    {"CheeksRaise", {0.18f, -0.06f, 0.44f}, 0.14f, {0, 0.03f, 0.015f}, true},
    {"MouthFrown", {0.1f, -0.2f, 0.45f}, 0.08f, {0, -0.04f, 0}, true},
    {"MouthPucker", {0, -0.2f, 0.47f}, 0.1f, {0, 0, 0.04f}},
    {"MouthDimples", {0.13f, -0.18f, 0.44f}, 0.06f, {0, 0, -0.02f}, true},
    {"JawOpen", {0, -0.3f, 0.4f}, 0.2f, {0, -0.06f, 0}},
    {"LowerLipRoll", {0, -0.24f, 0.46f}, 0.06f, {0, 0.01f, -0.02f}},
    {"UpperLipRaise", {0, -0.15f, 0.47f}, 0.08f, {0, 0.03f, 0.01f}},
    {"NoseSneer", {0, 0, 0.5f}, 0.08f, {0, 0.02f, 0}},
    {"EyeLeftBlink", {-0.14f, 0.1f, 0.46f}, 0.06f, {0, -0.03f, 0}},
    {"LowerLipDown", {0, -0.24f, 0.46f}, 0.08f, {0, -0.03f, 0.01f}},
    {"EyeRightBlink", {0.14f, 0.1f, 0.46f}, 0.06f, {0, -0.03f, 0}},
    {"MouthLeft", {0, -0.2f, 0.46f}, 0.15f, {-0.04f, 0, 0}},
    {"BrowsFurrow", {0, 0.17f, 0.47f}, 0.12f, {0, -0.02f, 0.02f}},
    {"MouthRight", {0, -0.2f, 0.46f}, 0.15f, {0.04f, 0, 0}},
    {"CheeksPuff", {0.18f, -0.1f, 0.42f}, 0.12f, {0.03f, 0, 0.02f}, true},
    {"ChinRaise", {0, -0.36f, 0.35f}, 0.1f, {0, 0.03f, 0.01f}},
    {"EyesLookUp", {0.14f, 0.1f, 0.47f}, 0.05f, {0, 0.01f, 0}, true},
    {"EyesLookDown", {0.14f, 0.1f, 0.47f}, 0.05f, {0, -0.01f, 0}, true},
}};

// Full at the centre, smoothly nothing at `reach`.
float falloff(Vec3 p, Vec3 centre, float reach) {
    const float d = glm::length(p - centre) / reach;
    // The square of 1 - d² levels out at both ends, so the moved skin shows no edge. Halfway out,
    // d = 0.5 gives 0.75 * 0.75 = 0.5625 of the move.
    return d >= 1.0f ? 0.0f : (1.0f - d * d) * (1.0f - d * d);
}

std::vector<Vec3> deltas(const std::vector<Vec3>& positions, const FaceShape& shape) {
    const Vec3 mirror{-1, 1, 1};
    std::vector<Vec3> out;
    out.reserve(positions.size());
    for (const Vec3& p : positions) {
        Vec3 d = shape.delta * falloff(p, shape.centre, shape.reach);
        if (shape.mirrored) {
            // Flips both the spot and the direction of the move: CheeksPuff pushes +0.03 in x at x
            // 0.18 and -0.03 at x -0.18. A point within reach of both spots would get the sum of
            // the two.
            d += shape.delta * mirror * falloff(p, shape.centre * mirror, shape.reach);
        }
        out.push_back(d);
    }
    return out;
}

std::shared_ptr<Mesh> buildFace() {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings;
        const float phi = std::numbers::pi_v<float> * v;
        // Runs one past the last sector, so a ring has 27 points. The first and last share a place
        // but carry u 0 and u 1, which lets the texture go all the way round without running
        // backwards in the last sector.
        for (int s = 0; s <= sectors; ++s) {
            const float u = static_cast<float>(s) / sectors;
            const float theta = 2 * std::numbers::pi_v<float> * u;
            // Sector 0 faces +z, so the seam is at the back of the head.
            const Vec3 n{std::sin(phi) * std::sin(theta), std::cos(phi),
                         std::sin(phi) * std::cos(theta)};
            positions.push_back(n * radius);
            normals.push_back(n);
            // Ring 0 is the top of the head, while v grows upward in the texture, hence the flip.
            uvs.push_back({u, 1.0f - v});
        }
    }
    std::vector<std::uint32_t> indices;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const auto a = static_cast<std::uint32_t>(r * (sectors + 1) + s);
            // The point below `a` on the next ring; the step is sectors + 1 because of the doubled
            // point.
            const auto b = a + sectors + 1;
            // Two triangles for each patch, wound so that the cross product of their edges points
            // away from the head.
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) {
                indices.push_back(i);
            }
        }
    }
    auto mesh = std::make_shared<Mesh>("Face");
    // The positions are not moved from, as the shapes below are still measured from them.
    mesh->setVertices(positions, std::move(normals), std::move(uvs));
    mesh->setIndices(std::move(indices));
    // Adding them in table order makes a shape's place in the table its index in the mesh, so
    // reordering the table would renumber the expressions.
    for (const FaceShape& shape : shapes) {
        mesh->addBlendShape(shape.name, deltas(positions, shape));
    }
    return mesh;
}

// The face texture spans the whole head, round and top to bottom, like the mesh's uvs.
constexpr int textureWidth = 256;
constexpr int textureHeight = 128;

// The point of the head a texture position paints, inverse of the mesh's uvs.
Vec3 onHead(Vec2 uv) {
    // With u 0.25 and v 0.5 both angles are 90 degrees, which gives the point 0.5, 0, 0 at the
    // side of the head. The middle of the face lies at u 0 and u 1, so its halves are painted at
    // opposite edges of the texture.
    const float theta = 2 * std::numbers::pi_v<float> * uv.x;
    const float phi = std::numbers::pi_v<float> * (1 - uv.y);
    return Vec3{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)} *
           radius;
}

// 0 outside, 1 inside an ellipse around `centre` of half-widths `size`, softly at the rim.
float inside(Vec2 p, Vec2 centre, Vec2 size) {
    const float d = glm::length((p - centre) / size);
    // The factor 6 puts the soft rim in the outer sixth: d = 0.9 gives 0.6, and from d = 5/6
    // inward the result is full.
    return math::clamp01((1 - d) * 6);
}

Color over(Color under, Color top, float amount) {
    return math::lerp(under, top, amount);
}

// Eyes, brows, lips and blush, each where the matching shapes of the table above move.
Color paintFace(const FacePaint& paint, Vec3 p) {
    Color c = paint.skin;
    // The features below are found by x and y alone, so without this they would appear on the back
    // of the head as well.
    if (p.z <= 0) {
        return c;
    }
    const Vec2 at{p.x, p.y};
    // Folding x onto the positive side paints both cheeks, eyes and brows from one set of numbers.
    const Vec2 mirrored{std::abs(p.x), p.y};
    c = over(c, paint.blush, 0.5f * inside(mirrored, {0.2f, -0.07f}, {0.07f, 0.045f}));
    const Vec2 eye{0.14f, 0.1f};
    // The ink is larger than the white painted over it and sits 0.006 higher, so its rim is 0.018
    // thick above the eye but 0.006 below, like a lash line.
    const float lid = inside(mirrored, eye + Vec2(0, 0.006f), {0.092f, 0.062f});
    c = over(c, palette::ink, lid);
    c = over(c, palette::eyeWhite, inside(mirrored, eye, {0.08f, 0.05f}));
    const Vec2 pupil = eye + Vec2(-0.006f, -0.004f);
    c = over(c, paint.iris, inside(mirrored, pupil, {0.042f, 0.048f}));
    c = over(c, palette::ink, inside(mirrored, pupil, {0.02f, 0.025f}));
    c = over(c, palette::eyeWhite,
             inside(mirrored, pupil + Vec2(0.014f, 0.018f), {0.012f, 0.012f}));
    // A shallow parabola, highest at 0.2 where x is 0.15 and down to about 0.183 at the ends 0.075
    // away.
    const float browArc = 0.2f - 3.0f * (mirrored.x - 0.15f) * (mirrored.x - 0.15f);
    const bool brow = std::abs(mirrored.x - 0.15f) < 0.075f && std::abs(p.y - browArc) < 0.011f;
    c = over(c, paint.brows, brow ? 1.0f : 0.0f);
    c = over(c, shade(paint.skin, 0.8f), inside(at, {0, -0.04f}, {0.016f, 0.012f}));
    const float lips = inside(at, {0, -0.2f}, {0.075f, 0.03f});
    c = over(c, paint.lips, lips);
    // Multiplying by `lips` keeps the dark line between the lips from spilling past their soft
    // rim.
    c = over(c, shade(paint.lips, 0.5f), lips * inside(at, {0, -0.2f}, {0.07f, 0.005f}));
    return c;
}

} // namespace

std::shared_ptr<Texture> faceTexture(const FacePaint& paint) {
    return paintTexture("FacePaint", textureWidth, textureHeight,
                        [&paint](Vec2 uv) { return paintFace(paint, onHead(uv)); });
}

std::shared_ptr<Mesh> faceMesh() {
    // Every caller gets this same mesh, so a change made to it would reach all the heads.
    static const std::shared_ptr<Mesh> mesh = buildFace();
    return mesh;
}

} // namespace brawn::content
