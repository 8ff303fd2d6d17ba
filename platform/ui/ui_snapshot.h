#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect.h"

namespace brawn {

class TextMeasure;
class UiSystem;

// One visible text, image or button of the screens.
struct UiElement {
    enum class Kind { Text, Image, Button };

    Kind kind = Kind::Image;
    std::string name;
    // Where it is drawn, in the reference frame: x from the left, y down from the top. A filled
    // image covers only its filled part.
    Rect rect;
    // The colour it is drawn with, canvas group fades included.
    Color color;

    // A text's letters: where they fall (its rect when nothing measures them), their colours,
    // its size and its outline.
    std::string text;
    Rect ink;
    std::vector<Color> inkColors;
    float fontSize = 0;
    float outlineWidth = 0;
    Color outlineColor;

    // An image shows a picture of its own colours (a sprite or a texture), tinted by `color`.
    bool picture = false;
    // A picture whose colours are not known here (a texture swapped at run time).
    bool unknownColors = false;
    // A button takes clicks now.
    bool interactable = false;

    // The layout intent (see LayoutIntent): the element this one is drawn on, or -1.
    int drawnOn = -1;
    bool coversBelow = false;
    bool passesOver = false;
    // Elements whose objects hold this one's object (its parents on screen), nearest first.
    std::vector<int> within;
};

// What the screens show at one moment, every visible element back to front, in the reference
// frame of the canvases (1080x1920 on a phone-shaped screen, longer one way on others).
struct UiSnapshot {
    Vec2 frame{1080, 1920};
    std::vector<UiElement> elements;

    // The first element of that name, or null.
    const UiElement* find(const std::string& name) const;
};

// Lays the canvases out and records what they draw. Without a measure a text's letters are
// taken to fill its rectangle.
UiSnapshot takeUiSnapshot(UiSystem& ui, const TextMeasure* measure = nullptr);

} // namespace brawn
