#include "content/screens/screen_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace brawn::content {

namespace {

// The colour of one pixel from its centre in picture units (0..width, 0..height).
using Painter = std::function<Color(Vec2 p)>;

std::shared_ptr<Sprite> paint(const std::string& name, int width, int height,
                              const Painter& painter) {
    auto texture = std::make_shared<Texture>(name, width, height);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(math::clamp01(v) * 255));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c =
                painter(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            const auto at = static_cast<std::size_t>((y * width + x) * 4);
            rgba[at] = byte(c.r);
            rgba[at + 1] = byte(c.g);
            rgba[at + 2] = byte(c.b);
            rgba[at + 3] = byte(c.a);
        }
    }
    texture->setPixels(std::move(rgba));
    return std::make_shared<Sprite>(name, std::move(texture));
}

// Coverage of a shape from its signed distance (negative inside), smoothed over one pixel.
float cover(float distance) {
    return math::clamp01(0.5f - distance);
}

float roundedBoxDistance(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float capsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = math::clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - radius;
}

Color mix(Color a, Color b, float t) {
    return math::lerp(a, b, t);
}

Color withAlpha(Color c, float a) {
    c.a *= a;
    return c;
}

} // namespace

std::shared_ptr<Sprite> roundedSprite(Vec2 size) {
    // Four reference pixels per texel keep the pictures small and the corners smooth.
    const int w = std::max(8, static_cast<int>(size.x / 4));
    const int h = std::max(8, static_cast<int>(size.y / 4));
    static std::map<std::pair<int, int>, std::shared_ptr<Sprite>> made;
    auto& sprite = made[{w, h}];
    if (!sprite) {
        const float fw = static_cast<float>(w);
        const float fh = static_cast<float>(h);
        // Corners and lip keep a button's proportions on a large panel too.
        const float radius = std::min(std::min(fw, fh) * 0.32f, 16.0f);
        const float lipHeight = std::min(fh * 0.16f, 7.0f);
        sprite = paint("Rounded" + std::to_string(w) + "x" + std::to_string(h), w, h, [=](Vec2 p) {
            const float d =
                roundedBoxDistance(p, {fw / 2, fh / 2}, {fw / 2 - 1, fh / 2 - 1}, radius);
            const float edge = cover(d);
            // A darker lip along the bottom and a sheen along the top.
            const float lip = p.y < lipHeight ? 0.78f : 1.0f;
            const float sheen = p.y > fh - lipHeight * 2.5f ? 0.08f : 0.0f;
            const float v = std::min(1.0f, lip + sheen);
            return Color{v, v, v, edge};
        });
    }
    return sprite;
}

std::shared_ptr<Sprite> coinSprite() {
    static const std::shared_ptr<Sprite> sprite = paint("Coin", 64, 64, [](Vec2 p) {
        const Vec2 c{32, 32};
        const float r = glm::length(p - c);
        const Color rim{0.85f, 0.55f, 0.08f, 1};
        const Color face{1.0f, 0.82f, 0.22f, 1};
        const Color shine{1.0f, 0.95f, 0.65f, 1};
        Color col = r > 24 ? rim : face;
        // The inner ring and a glint toward the upper left.
        if (r > 18 && r < 20.5f) {
            col = rim;
        }
        if (glm::length(p - Vec2(24, 41)) < 6) {
            col = mix(col, shine, 0.8f);
        }
        return withAlpha(col, cover(r - 30));
    });
    return sprite;
}

std::shared_ptr<Sprite> handSprite() {
    static const std::shared_ptr<Sprite> sprite = paint("Hand", 96, 128, [](Vec2 p) {
        const float finger = capsuleDistance(p, {36, 70}, {36, 112}, 11);
        const float palm = roundedBoxDistance(p, {50, 44}, {28, 30}, 14);
        const float thumb = capsuleDistance(p, {24, 44}, {12, 64}, 9);
        float folded = 1e9f;
        for (int i = 0; i < 3; ++i) {
            const float x = 52 + 11.0f * static_cast<float>(i);
            folded = std::min(folded, capsuleDistance(p, {x, 66}, {x, 74}, 8));
        }
        const float d = std::min({finger, palm, thumb, folded});
        const Color skin{1.0f, 0.86f, 0.72f, 1};
        const Color outline{0.22f, 0.12f, 0.1f, 1};
        // A dark outline of about three texels around the whole hand.
        const Color col = mix(skin, outline, math::clamp01(d + 3.5f));
        return withAlpha(col, cover(d - 3));
    });
    return sprite;
}

std::shared_ptr<Sprite> gearSprite() {
    static const std::shared_ptr<Sprite> sprite = paint("Gear", 64, 64, [](Vec2 p) {
        const Vec2 v = p - Vec2(32, 32);
        const float r = glm::length(v);
        const float angle = std::atan2(v.y, v.x);
        // Eight teeth: the outline swings between 21 and 28 texels.
        const float teeth = std::cos(angle * 8) > 0.2f ? 28.0f : 21.0f;
        const float outer = r - teeth;
        const float hole = 9.0f - r;
        return Color{1, 1, 1, cover(std::max(outer, hole))};
    });
    return sprite;
}

std::shared_ptr<Sprite> noSignalSprite() {
    static const std::shared_ptr<Sprite> sprite = paint("NoSignal", 64, 64, [](Vec2 p) {
        // Three waves spreading up from a dot near the bottom, and a stroke across them.
        const Vec2 source{32, 12};
        const Vec2 v = p - source;
        const float r = glm::length(v);
        const bool upward = v.y > std::abs(v.x) * 0.55f;
        float d = r - 5.0f;
        if (upward) {
            for (const float wave : {17.0f, 30.0f, 43.0f}) {
                d = std::min(d, std::abs(r - wave) - 3.5f);
            }
        }
        const float stroke = capsuleDistance(p, {12, 56}, {54, 6}, 4.0f);
        // A gap of card colour keeps the stroke apart from the waves it crosses.
        const float gap = capsuleDistance(p, {12, 56}, {54, 6}, 8.0f);
        const float shown = std::min(std::max(d, -gap), stroke);
        return Color{1, 1, 1, cover(shown)};
    });
    return sprite;
}

std::shared_ptr<Sprite> discSprite() {
    static const std::shared_ptr<Sprite> sprite = paint("Disc", 64, 64, [](Vec2 p) {
        return Color{1, 1, 1, cover(glm::length(p - Vec2(32, 32)) - 30)};
    });
    return sprite;
}

void makeRounded(Image& image, Vec2 size) {
    image.setSprite(roundedSprite(size));
}

} // namespace brawn::content
