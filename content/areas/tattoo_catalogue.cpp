/*
 * Holds the tattoo designs as strokes in units of their own and paints them into textures: a
 * picture, a dotted outline and a patch of skin with the tattoo on it. All three take the same
 * path: fitted scales the strokes to pixels, drawLines walks along them, and stamp blends a disc
 * into the texture at each step. tattooPatterns gives out the same strokes as gesture patterns, so
 * what is traced matches what is drawn. tattooShownAt turns a stored count of visits into an index
 * into the list.
 */
#include "content/areas/tattoo_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "content/kit/built_once.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/layout_check.h"

namespace brawn::content {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int pictureSize = 128;
constexpr int skinSize = 128;
// The dotted outline to trace: bright dots on dark rims, sized in the outline's pixels.
constexpr int dotsTextureSize = 256;
// Must stay larger than a dot with its rim, 4.5 + 2.5 = 7 pixels, or dots at the design's edge
// would be cut off.
constexpr float outlineMargin = 24;
constexpr float outlineDot = 4.5f;
constexpr float outlineRim = 2.5f;
// Measured between dot centres along the stroke. With rims 14 pixels across, a straight run keeps
// 3 pixels between neighbours.
constexpr float outlineSpacing = 17;
constexpr Color outlineColor{1.0f, 0.86f, 0.25f, 1};
constexpr Color outlineRimColor{0.05f, 0.03f, 0.08f, 0.9f};

// Gives steps + 1 points, both ends included, so steps must be at least 1. Angles run
// counterclockwise from the x axis: 200 to 340 passes through the bottom, and 0 to 360 closes the
// ring by repeating its first point.
GestureStroke arc(Vec2 centre, Vec2 radius, float fromDegrees, float toDegrees, int steps) {
    GestureStroke line;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(
            math::lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
        line.push_back(centre + Vec2(std::cos(a) * radius.x, std::sin(a) * radius.y));
    }
    return line;
}

TattooDesign star() {
    GestureStroke line;
    for (int i = 0; i <= 5; ++i) {
        // Starts at the top, 90 degrees, and goes on by 144, which skips a tip each time: 90, 234,
        // 18, 162, 306. The sixth point is back at 90 and closes the star.
        const float a = pi * (0.5f + 0.8f * static_cast<float>(i));
        line.push_back({std::cos(a), std::sin(a)});
    }
    return {"Star", {line}, Color{0.12f, 0.12f, 0.35f, 1}};
}

TattooDesign heart() {
    GestureStroke line;
    for (int i = 0; i <= 40; ++i) {
        const float t = 2.0f * pi * static_cast<float>(i) / 40.0f;
        const float s = std::sin(t);
        // Starts in the notch at (0, 5), is widest at x = 16 and -16, and reaches the lower tip
        // (0, -17) at t = pi. The last point meets the first.
        line.push_back({16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) -
                                            2 * std::cos(3 * t) - std::cos(4 * t)});
    }
    return {"Heart", {line}, Color{0.7f, 0.08f, 0.12f, 1}};
}

TattooDesign lightning() {
    return {"Lightning",
            {{{1.5f, 10}, {-1.5f, 4.5f}, {1, 4.5f}, {-2, -1}, {0.5f, -1}, {-2.5f, -7}}},
            Color{0.15f, 0.15f, 0.2f, 1}};
}

TattooDesign anchor() {
    GestureStroke shaft{{0, 9}, {0, 0}};
    GestureStroke bar{{-2.5f, 7}, {2.5f, 7}};
    return {
        "Anchor", {shaft, bar, arc({0, 3}, {4, 4}, 200, 340, 12)}, Color{0.08f, 0.2f, 0.35f, 1}};
}

TattooDesign skull() {
    GestureStroke head = arc({0, 1.5f}, {4, 4}, -20, 200, 20);
    // Jaw points go before and after the arc to make one closed stroke: from the jaw's right
    // corner up the cheek, over the head, down to the left corner and back along the chin.
    head.insert(head.begin(), {{2.5f, -4}, {3.7f, -1.5f}});
    head.insert(head.end(), {{-2.5f, -4}, {2.5f, -4}});
    return {
        "Skull",
        {head, arc({-1.6f, 1}, {0.8f, 0.8f}, 0, 360, 10), arc({1.6f, 1}, {0.8f, 0.8f}, 0, 360, 10)},
        Color{0.1f, 0.1f, 0.1f, 1}};
}

TattooDesign dragon() {
    GestureStroke line;
    for (int i = 0; i <= 36; ++i) {
        const float x = static_cast<float>(i) / 36.0f * 12.0f;
        // The wave grows along the body, from a height of 0.6 at x = 0 to about 2 at x = 12; the
        // two points after the loop add a hook at that end.
        line.push_back({x, std::sin(x * 1.3f) * (0.6f + x * 0.12f)});
    }
    line.push_back({13, 3.2f});
    line.push_back({11.6f, 2.6f});
    return {"Dragon", {line}, Color{0.05f, 0.35f, 0.15f, 1}};
}

// The design scaled into a square of `size` pixels with a margin, as pixel strokes.
std::vector<GestureStroke> fitted(const TattooDesign& design, Vec2 origin, float size) {
    Vec2 low{std::numeric_limits<float>::max()};
    // lowest() and not min(), which for a float is the smallest positive value and would spoil the
    // bounds of points below zero.
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const auto& stroke : design.strokes) {
        for (const Vec2 p : stroke) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    const Vec2 extent = high - low;
    // One scale for both axes keeps the proportions, and the longer side fills the square. The
    // lightning, 4 by 17, in 104 pixels gets a scale of about 6.1 and is centred at about 24
    // pixels wide. A design needs two differing points, or this divides by zero.
    const float scale = size / std::max(extent.x, extent.y);
    const Vec2 offset = origin + (Vec2(size) - extent * scale) * 0.5f;
    std::vector<GestureStroke> out;
    for (const auto& stroke : design.strokes) {
        GestureStroke& line = out.emplace_back();
        for (const Vec2 p : stroke) {
            line.push_back(offset + (p - low) * scale);
        }
    }
    return out;
}

// Paints a disc over what is there, its rim smoothed over a pixel.
void stamp(Texture& texture, Vec2 centre, float radius, Color ink) {
    // The box is a pixel wider than the disc for the soft rim and is cut to the texture, so a disc
    // partly or wholly outside is fine.
    const int x0 = std::max(0, static_cast<int>(centre.x - radius) - 1);
    const int x1 = std::min(texture.width() - 1, static_cast<int>(centre.x + radius) + 1);
    const int y0 = std::max(0, static_cast<int>(centre.y - radius) - 1);
    const int y1 = std::min(texture.height() - 1, static_cast<int>(centre.y + radius) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = glm::distance(Vec2(x + 0.5f, y + 0.5f), centre);
            // Full ink up to half a pixel inside the radius, none from half a pixel outside: with
            // radius 4, all at 3.5, half at 4, nothing at 4.5.
            const float a = ink.a * math::clamp01(radius + 0.5f - d);
            // Also keeps the division by `out` below from being zero over zero on a clear pixel.
            if (a <= 0) {
                continue;
            }
            const Color under = texture.pixel(x, y);
            const float out = a + under.a * (1 - a);
            // Colours are stored without their alpha multiplied in, so each is weighted by its
            // alpha and divided by the total. Over a clear pixel this gives the pure ink colour,
            // with no dark fringe.
            const auto mix = [&](float top, float bottom) {
                return (top * a + bottom * under.a * (1 - a)) / out;
            };
            texture.setPixel(x, y,
                             {mix(ink.r, under.r), mix(ink.g, under.g), mix(ink.b, under.b), out});
        }
    }
}

// Lines of `radius` pixels; with a spacing, dots that far apart instead.
void drawLines(Texture& texture, const std::vector<GestureStroke>& strokes, float radius, Color ink,
               float dotSpacing = 0) {
    // Without a spacing, discs half a radius apart overlap into a solid line. The radius must then
    // be above zero, or the walk would never advance.
    const float step = dotSpacing > 0 ? dotSpacing : radius * 0.5f;
    for (const auto& stroke : strokes) {
        float carried = 0;
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const Vec2 a = stroke[i - 1];
            const Vec2 b = stroke[i];
            const float length = glm::distance(a, b);
            float along = carried;
            for (; along <= length; along += step) {
                // Two equal points in a row have no direction to divide out, so the disc goes on
                // the point itself.
                stamp(texture, length > 0 ? a + (b - a) * (along / length) : a, radius, ink);
            }
            // What is left of the step goes into the next segment, so the spacing holds around
            // corners: at 17, a segment of 40 has dots at 0, 17 and 34, and the next one starts at
            // 11. A segment shorter than the remainder gets no dot and only reduces it.
            carried = along - length;
        }
    }
}

// The design's ink, darkened as far as it takes to stand out on this skin: a navy star on blue
// skin turns nearly black, a red heart on pale skin stays red.
Color inkOn(Color ink, Color skin) {
    constexpr float wanted = 7.0f;
    Color c = ink;
    // Each try scales the original ink, not the last result, so it darkens in even steps of 5
    // percent and keeps its hue. If none reaches the wanted contrast, as on very dark skin, the
    // darkest one tried is used.
    for (float keep = 1.0f; keep > 0 && contrastRatio(c, skin) < wanted; keep -= 0.05f) {
        c = {ink.r * keep, ink.g * keep, ink.b * keep, ink.a};
    }
    return c;
}

std::shared_ptr<Texture> blank(const std::string& name, int size, Color background) {
    auto texture = std::make_shared<Texture>(name, size, size);
    texture->fill(background);
    return texture;
}

} // namespace

const std::vector<TattooDesign>& tattooDesigns() {
    // The order matters: tattooShownAt counts through it, so moving a design changes which one a
    // stored count stands for.
    static const std::vector<TattooDesign> designs{star(),   heart(), lightning(),
                                                   anchor(), skull(), dragon()};
    return designs;
}

std::vector<GesturePattern> tattooPatterns() {
    std::vector<GesturePattern> patterns;
    for (const TattooDesign& design : tattooDesigns()) {
        patterns.push_back({design.name, design.strokes});
    }
    return patterns;
}

std::shared_ptr<Sprite> tattooPicture(const TattooDesign& design) {
    static BuiltOnce<std::shared_ptr<Sprite>> made;
    // Pictures are kept by design name, so two designs must not share one.
    return made.get(keyOf(design.name), [&] {
        auto texture = blank("Tattoo" + design.name, pictureSize, Color{});
        drawLines(*texture, fitted(design, Vec2(12), pictureSize - 24.0f), 4.0f, design.ink);
        return std::make_shared<Sprite>("Tattoo" + design.name, texture);
    });
}

std::shared_ptr<Sprite> tattooOutline(const TattooDesign& design) {
    static BuiltOnce<std::shared_ptr<Sprite>> made;
    return made.get(keyOf(design.name), [&] {
        auto texture = blank("TattooDots" + design.name, dotsTextureSize, Color{});
        const std::vector<GestureStroke> lines =
            fitted(design, Vec2(outlineMargin), dotsTextureSize - 2 * outlineMargin);
        // Every dot on a dark rim, so that it shows on light skin as on a dark room.
        drawLines(*texture, lines, outlineDot + outlineRim, outlineRimColor, outlineSpacing);
        // A second pass over the same lines and spacing puts each dot in the middle of its rim;
        // with all the rims down first, none can cover a neighbour's dot.
        drawLines(*texture, lines, outlineDot, outlineColor, outlineSpacing);
        return std::make_shared<Sprite>("TattooDots" + design.name, texture);
    });
}

std::shared_ptr<Texture> tattooSkin(const TattooDesign& design, Color skin) {
    // Made anew on each call, since the result depends on the skin as well as the design.
    auto texture = blank("Skin" + design.name, skinSize, skin);
    // On the chest: the upper middle of the skin.
    drawLines(*texture, fitted(design, Vec2(skinSize * 0.3f, skinSize * 0.45f), skinSize * 0.4f),
              2.5f, inkOn(design.ink, skin));
    return texture;
}

// The first visit shows design 0 and the sixth design 5, then the seventh starts again at 0. Zero
// or a negative count also gives 0, so the result is a valid index.
int tattooShownAt(int storedVisits) {
    const int designs = static_cast<int>(tattooDesigns().size());
    return storedVisits >= 1 ? (storedVisits - 1) % designs : 0;
}

} // namespace brawn::content
