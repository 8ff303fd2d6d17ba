#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/gesture/gesture_pattern.h"

namespace brawn {
class Sprite;
class Texture;
} // namespace brawn

namespace brawn::content {

// One tattoo of the catalogue: its name (also its pattern's name), its lines as vector data
// (y up, any units) and its ink.
struct TattooDesign {
    std::string name;
    std::vector<GestureStroke> strokes;
    Color ink;
};

// The catalogue in the order the visits go through it.
const std::vector<TattooDesign>& tattooDesigns();
// The reference patterns of the recognizer, entry i for tattoo i.
std::vector<GesturePattern> tattooPatterns();

// The finished picture of a tattoo and its dotted outline to trace (bright dots on dark rims),
// each drawn once per run and shared; and a patch of `skin` with the tattoo inked on it, drawn
// afresh, its ink darkened where the design's own would not stand out on that skin.
std::shared_ptr<Sprite> tattooPicture(const TattooDesign& design);
std::shared_ptr<Sprite> tattooOutline(const TattooDesign& design);
std::shared_ptr<Texture> tattooSkin(const TattooDesign& design, Color skin);

// The catalogue entry a stored visit count last set up: the count less one, taken round the
// catalogue (the first tattoo before any visit).
int tattooShownAt(int storedVisits);

} // namespace brawn::content
