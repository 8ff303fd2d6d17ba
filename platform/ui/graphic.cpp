/*
 * Looks up what a graphic depends on around it, its rectangle, root canvas and group fade, at each
 * call, so nothing goes stale when the object is moved to another parent.
 */
#include "platform/ui/graphic.h"

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace brawn {

RectTransform* Graphic::rectTransform() const {
    return object().getComponent<RectTransform>();
}

const Canvas* Graphic::canvas() const {
    const Canvas* nearest = object().getComponentInParent<Canvas>(true);
    return nearest ? &nearest->rootCanvas() : nullptr;
}

Color Graphic::drawColor() const {
    Color c = color_;
    c.a *= CanvasGroup::alphaAt(object());
    return c;
}

} // namespace brawn
