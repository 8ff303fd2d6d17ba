/*
 * Draws the emoji as 32 by 32 pixel textures with simple filled shapes and wraps each in a sprite.
 * A face starts as a transparent square, gets its round disc, and is then handed to a small
 * function that paints eyes, mouth and extras over it. Paint replaces what lies beneath without
 * blending, so the order of the calls decides what stays visible. Each of the two lists is built
 * on its first request and its sprites are shared from then on.
 */
#include "content/kit/emoji_sprites.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace brawn::content {

namespace {

// The features below are placed in plain pixels for a 32 pixel square, so another size would not
// scale them along.
constexpr int size = 32;
constexpr Color yellow{1.0f, 0.83f, 0.2f, 1};
constexpr Color flushed{1.0f, 0.45f, 0.2f, 1};
constexpr Color faceInk{0.25f, 0.14f, 0.05f, 1};
constexpr Color heart{0.9f, 0.1f, 0.2f, 1};
constexpr Color mouthInside{0.55f, 0.08f, 0.1f, 1};
constexpr Color tear{0.35f, 0.65f, 1.0f, 1};

// Paints on a texture in pixel coordinates from the bottom left, centre of the face at 16, 16.
class Painter {
public:
    // Holds the texture by reference, so the texture has to outlive the painter. The clear to
    // alpha 0 keeps the corners outside the round face see-through.
    explicit Painter(Texture& texture) : texture_(texture) { texture_.fill({0, 0, 0, 0}); }

    void disc(Vec2 centre, float r, Color color) {
        each([&](Vec2 p) { return glm::length(p - centre) <= r; }, color);
    }
    // Part of a ring about `centre`: below it for a smile (`below`), above it for a frown.
    void arc(Vec2 centre, float r, bool below, Color color) {
        // The ring is 2 pixels thick, 1 to each side of `r`. Cutting it more than 1 pixel beyond
        // the centre's height leaves slightly less than half a circle.
        each(
            [&](Vec2 p) {
                const float d = glm::length(p - centre);
                const bool side = below ? p.y < centre.y - 1 : p.y > centre.y + 1;
                return side && std::abs(d - r) <= 1.0f;
            },
            color);
    }
    void halfDisc(Vec2 centre, float r, Color color) {
        each([&](Vec2 p) { return p.y <= centre.y && glm::length(p - centre) <= r; }, color);
    }
    // A thick line from a to b.
    void line(Vec2 a, Vec2 b, Color color) {
        each(
            [&](Vec2 p) {
                const Vec2 ab = b - a;
                // How far along the line the nearest point lies, held to 0..1 so the ends come out
                // rounded. The squared length is the divisor, so `a` and `b` must differ.
                const float t = math::clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
                return glm::length(p - (a + ab * t)) <= 1.0f;
            },
            color);
    }

private:
    // Visits only the texture's own pixels, so a shape that reaches past the edge is cut off
    // there. The test is made at the pixel's middle: pixel 0, 0 is judged at 0.5, 0.5.
    void each(const std::function<bool(Vec2)>& inside, Color color) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (inside({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})) {
                    texture_.setPixel(x, y, color);
                }
            }
        }
    }

    Texture& texture_;
};

std::shared_ptr<Sprite> emoji(const std::string& name, Color face,
                              const std::function<void(Painter&)>& features) {
    auto texture = std::make_shared<Texture>(name, size, size);
    Painter paint(*texture);
    paint.disc({16, 16}, 15, face);
    features(paint);
    return std::make_shared<Sprite>(name, texture);
}

void dotEyes(Painter& p) {
    p.disc({11, 20}, 2, faceInk);
    p.disc({21, 20}, 2, faceInk);
}

} // namespace

std::vector<std::shared_ptr<Sprite>> winEmojiSprites() {
    // Painted once; every load shows the same pictures.
    static const std::vector<std::shared_ptr<Sprite>> sprites{
        emoji("EmojiGrin", yellow,
              [](Painter& p) {
                  dotEyes(p);
                  p.arc({16, 16}, 8, true, faceInk);
              }),
        emoji("EmojiLaugh", yellow,
              [](Painter& p) {
                  p.arc({11, 19}, 3, false, faceInk);
                  p.arc({21, 19}, 3, false, faceInk);
                  // The flat side is the top, so the open mouth runs from y 13 down to y 5.
                  p.halfDisc({16, 13}, 8, mouthInside);
              }),
        emoji("EmojiHeartEyes", yellow,
              [](Painter& p) {
                  // Two discs form the lobes and two lines meeting at y 16.5 the point; 10 and 22
                  // lie equally far from the middle at 16.
                  for (float x : {10.0f, 22.0f}) {
                      p.disc({x - 1.5f, 21}, 2, heart);
                      p.disc({x + 1.5f, 21}, 2, heart);
                      p.line({x - 3, 20}, {x, 16.5f}, heart);
                      p.line({x + 3, 20}, {x, 16.5f}, heart);
                  }
                  p.arc({16, 15}, 7, true, faceInk);
              }),
    };
    // The vector is copied but the pointers in it are not new sprites, so a change made to one
    // shows for every caller.
    return sprites;
}

std::vector<std::shared_ptr<Sprite>> loseEmojiSprites() {
    static const std::vector<std::shared_ptr<Sprite>> sprites{
        emoji("EmojiSad", yellow,
              [](Painter& p) {
                  dotEyes(p);
                  // A frown is the top of a ring whose centre lies well below the mouth: 4 + 7
                  // puts its highest point at y 11.
                  p.arc({16, 4}, 7, false, faceInk);
              }),
        emoji("EmojiCry", yellow,
              [](Painter& p) {
                  dotEyes(p);
                  p.arc({16, 4}, 7, false, faceInk);
                  p.disc({10, 14}, 2, tear);
                  p.disc({10, 11}, 1.5f, tear);
              }),
        emoji("EmojiAngry", flushed,
              [](Painter& p) {
                  dotEyes(p);
                  // The brows drop from y 25 outside to y 22 near the middle, which gives the
                  // angry slant.
                  p.line({7, 25}, {14, 22}, faceInk);
                  p.line({25, 25}, {18, 22}, faceInk);
                  p.arc({16, 4}, 7, false, faceInk);
              }),
    };
    return sprites;
}

} // namespace brawn::content
