/*
 * Makes the punching bag's mesh and the targets' pictures in code. Each picture function hands
 * paint a rule that gives the colour at a point, and paint runs it over the pixels and keeps the
 * sprite for later calls. The mesh takes no part in that: bagMesh builds a new one on each call.
 */
#include "content/areas/training_target_art.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "content/kit/built_once.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace brawn::content {

namespace {

constexpr int pictureSize = 128;
constexpr Color clear{0, 0, 0, 0};

// Paints a square picture from a colour per pixel centre, in units of 0..1 from the bottom
// left; once per run for each name and main colour.
std::shared_ptr<Sprite> paint(const std::string& name, Color color,
                              const std::function<Color(Vec2)>& at) {
    // The key holds the name and colour but not the rule, so two different rules under the same
    // name and colour would share whichever picture was made first.
    static BuiltOnce<std::shared_ptr<Sprite>> made;
    return made.get(keyOf(name, color), [&] {
        auto texture = std::make_shared<Texture>(name, pictureSize, pictureSize);
        std::vector<std::uint8_t> rgba;
        rgba.reserve(static_cast<std::size_t>(pictureSize * pictureSize * 4));
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
        for (int y = 0; y < pictureSize; ++y) {
            for (int x = 0; x < pictureSize; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) / pictureSize,
                             (static_cast<float>(y) + 0.5f) / pictureSize};
                const Color c = at(p);
                for (float v : {c.r, c.g, c.b, c.a}) {
                    // Shading can push a channel past 1; unclamped, 1.2 would become 306 and wrap
                    // to 50 in a byte.
                    rgba.push_back(byte(math::clamp01(v)));
                }
            }
        }
        texture->setPixels(std::move(rgba));
        return std::make_shared<Sprite>(name, std::move(texture));
    });
}

bool inBox(Vec2 p, Vec2 min, Vec2 max) {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

Color scaled(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

} // namespace

std::shared_ptr<Mesh> bagMesh(float radius, float height) {
    constexpr int rings = 12;
    constexpr int sectors = 16;
    const float half = height * 0.5f;
    std::vector<Vec3> positions;
    std::vector<Vec3> dent;
    for (int r = 0; r <= rings; ++r) {
        // Rings run from the top down; the ends round off over the outer rings.
        const float v = static_cast<float>(r) / rings;
        const float y = half - v * height;
        // Distance in rings from the nearer end: 0 gives radius 0, 1 gives 0.707 of the full
        // radius and 2 or more all of it, so both ends close to a point.
        const float edge = std::min(v, 1.0f - v) * rings;
        const float ringRadius = edge >= 2 ? radius : radius * std::sin(edge / 2 * 1.5708f);
        for (int s = 0; s <= sectors; ++s) {
            const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / sectors;
            const Vec3 p{ringRadius * std::cos(theta), y, ringRadius * std::sin(theta)};
            positions.push_back(p);
            // This is 1 on the side facing -x and 0 on the whole far half. The next factor falls
            // from 1 at the centre's height to about 0.12 at the ends, so a radius of 0.38 dents
            // by at most 0.095.
            const float facing = std::max(0.0f, -std::cos(theta));
            const float around = std::exp(-(y * y) / (0.12f * height * height));
            dent.push_back({radius * 0.25f * facing * facing * around, 0, 0});
        }
    }
    std::vector<std::uint32_t> indices;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            // Each ring holds 17 vertices, the last repeating the first to close the seam, and b
            // lies straight below a. For r = 0 and s = 0 they are 0 and 17, giving triangles 0, 1,
            // 17 and 1, 18, 17.
            const auto a = static_cast<std::uint32_t>(r * (sectors + 1) + s);
            const auto b = a + sectors + 1;
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) {
                indices.push_back(i);
            }
        }
    }
    auto mesh = std::make_shared<Mesh>("TrainingBag");
    mesh->setVertices(std::move(positions));
    mesh->setIndices(std::move(indices));
    mesh->recalculateNormals();
    mesh->addBlendShape("Dent", std::move(dent));
    return mesh;
}

std::shared_ptr<Sprite> bagPicture(Color leather) {
    return paint("BagPicture", leather, [leather](Vec2 p) {
        if (inBox(p, {0.47f, 0.8f}, {0.53f, 1.0f})) {
            return Color{0.6f, 0.6f, 0.65f, 1};
        }
        const Vec2 d = (p - Vec2{0.5f, 0.45f}) / Vec2{0.26f, 0.36f};
        const float r = glm::length(d);
        if (r > 1) {
            return clear;
        }
        // Lit from the top left.
        return scaled(leather, 1.15f - 0.4f * (d.x - d.y + 1) * 0.5f);
    });
}

std::shared_ptr<Sprite> padTowerPicture(Color pad) {
    return paint("PadTowerPicture", pad, [pad](Vec2 p) {
        if (inBox(p, {0.56f, 0.05f}, {0.64f, 0.9f})) {
            return Color{0.35f, 0.35f, 0.38f, 1};
        }
        if (inBox(p, {0.3f, 0.15f}, {0.58f, 0.85f})) {
            // Six pads, each with a dark seam in its lowest 12 percent: a height of 0.51 gives
            // 3.09, so 0.09 and seam; 0.55 gives 3.43, so 0.43 and pad.
            const float row = std::fmod((p.y - 0.15f) / 0.7f * 6, 1.0f);
            return row < 0.12f ? scaled(pad, 0.6f) : pad;
        }
        return clear;
    });
}

std::shared_ptr<Sprite> brickWallPicture(Color brick) {
    return paint("BrickWallPicture", brick, [brick](Vec2 p) {
        if (!inBox(p, {0.12f, 0.12f}, {0.88f, 0.88f})) {
            return clear;
        }
        const float rowF = (p.y - 0.12f) / 0.76f * 5;
        const int row = static_cast<int>(rowF);
        // Odd courses shift by half a brick so the upright joints don't line up: at p.x = 0.51,
        // col is 0.03 in an even course, which is mortar, and 0.53 in an odd one, which is brick.
        const float offset = row % 2 == 0 ? 0.0f : 0.5f;
        const float col = std::fmod((p.x - 0.12f) / 0.76f * 2 + offset, 1.0f);
        const bool mortar = std::fmod(rowF, 1.0f) < 0.12f || col < 0.06f;
        return mortar ? Color{0.8f, 0.78f, 0.72f, 1} : brick;
    });
}

} // namespace brawn::content
