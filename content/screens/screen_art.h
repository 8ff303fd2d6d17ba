#pragma once

#include <memory>

#include "platform/core/math.h"

namespace brawn {
class Image;
class Sprite;
} // namespace brawn

namespace brawn::content {

// The screens' pictures, drawn from vector shapes once per run and shared: white shapes are
// tinted by their image's colour, the coin and the hand carry their own colours.

// A rounded rectangle with a soft light top and dark bottom edge, made for an element of this
// size in reference pixels so its corners stay round when stretched over it.
std::shared_ptr<Sprite> roundedSprite(Vec2 size);
// A gold coin with a rim and a star-like glint.
std::shared_ptr<Sprite> coinSprite();
// A pointing hand, index finger up; its fingertip is at handFingertip of the picture.
std::shared_ptr<Sprite> handSprite();
inline constexpr Vec2 handFingertip{0.38f, 0.97f};
// A cog wheel, for the settings button.
std::shared_ptr<Sprite> gearSprite();
// Signal waves struck through: no connection.
std::shared_ptr<Sprite> noSignalSprite();
// A filled disc.
std::shared_ptr<Sprite> discSprite();

// Gives the image the rounded look of its size.
void makeRounded(Image& image, Vec2 size);

} // namespace brawn::content
