#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brawn {

class Canvas;
class RectTransform;

// Base of what a canvas draws (images and text): a colour, and whether the pointer can hit it.
// A graphic is drawn and hit over the rectangle of the RectTransform on its object; one
// without a RectTransform is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // Hit by the pointer (even while fully transparent, which makes invisible touch areas).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    // The root canvas it is drawn on, or null.
    const Canvas* canvas() const;
    // The colour to draw with: its alpha multiplied by the canvas groups above.
    Color drawColor() const;

protected:
    Graphic() = default;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

} // namespace brawn
