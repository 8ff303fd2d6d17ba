/*
 * Fills textures from a colour function, one call per pixel, and keeps each finished texture by
 * name for the life of the program. An integer hash supplies repeatable noise for such functions.
 */
#include "content/kit/texture_painter.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/texture.h"

namespace brawn::content {

std::shared_ptr<Texture> paintTexture(const std::string& name, int width, int height,
                                      const std::function<Color(Vec2)>& at) {
    static std::map<std::string, std::shared_ptr<Texture>> painted;
    // Only the name is compared: on a hit the size and the painter passed in are ignored, so a
    // different picture needs a different name.
    if (const auto it = painted.find(name); it != painted.end()) {
        return it->second;
    }
    auto texture = std::make_shared<Texture>(name, width, height);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width * height * 4));
    auto byte = [](float v) {
        // Clamping comes first, so colours outside 0 to 1 cannot wrap round in a byte; 0.5 becomes
        // 128.
        return static_cast<std::uint8_t>(std::lround(math::clamp01(v) * 255));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Adding a half samples the pixel's centre: in a width of 4, the first pixel is at
            // 0.125.
            const Color c = at({(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                                (static_cast<float>(y) + 0.5f) / static_cast<float>(height)});
            for (float v : {c.r, c.g, c.b, c.a}) {
                rgba.push_back(byte(v));
            }
        }
    }
    texture->setPixels(std::move(rgba));
    painted.emplace(name, texture);
    return texture;
}

// Unsigned arithmetic makes overflow wrap in a defined way, so negative cells work too.
float grain(int x, int y) {
    // An integer hash: cheap, and the same on every machine.
    auto h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits run from 0 to 65535, which this maps to -1 to 1.
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

} // namespace brawn::content
