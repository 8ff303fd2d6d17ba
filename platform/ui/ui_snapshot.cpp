/*
 * Flattens what the canvases draw into a list of elements, back to front. A first pass over the
 * graphics drops what cannot be seen and records the rest; a second fills in `within` and
 * `drawnOn`, which are indices into that same list. The links wait for the second pass because
 * they may point to an element drawn later. `elementOf` and `objects` tie scene objects to those
 * indices, so they are filled at the same point as the list.
 */
#include "platform/ui/ui_snapshot.h"

#include <unordered_map>

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_intent.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/ui_system.h"

namespace brawn {

namespace {

// Fainter than this, nothing can be made out.
constexpr float visibleAlpha = 0.02f;

// The share of `whole` that `part` spans, applied to `onto`.
Rect sameShare(const Rect& part, const Rect& whole, const Rect& onto) {
    // No share can be taken of an empty rectangle, so the whole target stands in.
    if (whole.width == 0 || whole.height == 0) {
        return onto;
    }
    // A part 50 wide at x -25, in a whole 100 wide from -50, mapped onto 200 from 300: sx is 2, so
    // it lands at 300 + 25 * 2 = 350, 100 wide.
    const float sx = onto.width / whole.width;
    const float sy = onto.height / whole.height;
    return {onto.x + (part.x - whole.x) * sx, onto.y + (part.y - whole.y) * sy, part.width * sx,
            part.height * sy};
}

Rect filledPart(const Image& image, Rect r) {
    if (image.type() != Image::Type::Filled) {
        return r;
    }
    switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
        // x and y stay, so the fill is taken to grow from the left, or from the bottom when
        // vertical.
        r.width *= image.fillAmount();
        break;
    case Image::FillMethod::Vertical:
        r.height *= image.fillAmount();
        break;
    case Image::FillMethod::Radial360:
        // A partial sweep is no rectangle, so the full one is kept.
        break;
    }
    return r;
}

// Screen pixels, origin at the bottom left, to the reference frame, origin at the top left.
Rect toFrame(const Rect& screen, float scale, float frameHeight) {
    const Rect r{screen.x / scale, screen.y / scale, screen.width / scale, screen.height / scale};
    // The top edge becomes y. At scale 2 in a frame 1920 high, a screen rectangle at y 200 and 100
    // high becomes 100 and 50, so y is 1920 - 150 = 1770.
    return {r.x, frameHeight - (r.y + r.height), r.width, r.height};
}

bool hasArea(const Rect& r) {
    return r.width > 0 && r.height > 0;
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
}

} // namespace

const UiElement* UiSnapshot::find(const std::string& name) const {
    for (const UiElement& e : elements) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

UiSnapshot takeUiSnapshot(UiSystem& ui, const TextMeasure* measure) {
    ui.layout();
    UiSnapshot snapshot;
    bool framed = false;
    std::unordered_map<const SceneObject*, int> elementOf;
    std::vector<const SceneObject*> objects;
    for (const Graphic* g : ui.graphicsInDrawOrder()) {
        const Canvas* canvas = g->canvas();
        const RectTransform* rt = g->rectTransform();
        const Color color = g->drawColor();
        if (!canvas || !rt || color.a <= visibleAlpha) {
            continue;
        }
        const float scale = canvas->scaleFactor();
        // The first graphic that passes the test above sets the frame for the whole snapshot; with
        // none, the default frame stays.
        if (!framed) {
            snapshot.frame = canvas->size();
            framed = true;
        }
        const Rect screen = rt->screenRect();
        UiElement e;
        e.name = g->object().name();
        e.color = color;
        e.rect = toFrame(screen, scale, snapshot.frame.y);
        if (const auto* text = dynamic_cast<const Text*>(g)) {
            if (blank(text->text())) {
                continue;
            }
            e.kind = UiElement::Kind::Text;
            e.text = text->text();
            e.fontSize = static_cast<float>(text->fontSize());
            e.outlineWidth = text->outlineWidth();
            e.outlineColor = text->outlineColor();
            // Stands when there is no measure: letters filling the rectangle, in the label's one
            // colour.
            TextInk ink{rt->rect(), {color}};
            if (measure) {
                ink = measure->measure(*text, rt->rect(), color);
                if (!hasArea(ink.rect)) {
                    continue;
                }
            }
            // The outline is ink too.
            const float o = text->outlineWidth();
            // Widened while still in the label's own units, which the outline width shares. An
            // outline of 3 turns 100 by 40 into 106 by 46.
            ink.rect = {ink.rect.x - o, ink.rect.y - o, ink.rect.width + 2 * o,
                        ink.rect.height + 2 * o};
            // The screen rectangle includes Transform scales and the ink does not; taking the
            // ink's share of the label's rectangle carries it across both.
            e.ink = toFrame(sameShare(ink.rect, rt->rect(), screen), scale, snapshot.frame.y);
            e.inkColors = std::move(ink.colors);
        } else if (const auto* image = dynamic_cast<const Image*>(g)) {
            // An image filled to 0 ends up with no area and is dropped below.
            e.rect = toFrame(filledPart(*image, screen), scale, snapshot.frame.y);
            e.picture = image->sprite() != nullptr;
            // Only an image on the button's own object becomes the button; a label there stays a
            // text.
            if (const Button* button = g->object().getComponent<Button>()) {
                e.kind = UiElement::Kind::Button;
                e.interactable = button->isInteractable();
            }
        } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
            e.picture = raw->texture() != nullptr;
            e.unknownColors = e.picture;
        }
        if (!hasArea(e.rect)) {
            continue;
        }
        if (const auto* intent = g->object().getComponent<LayoutIntent>()) {
            e.coversBelow = intent->coversBelow;
            e.passesOver = intent->passesOver;
        }
        // Taken before the push, so the size is the index the element is about to get. If an
        // object has several graphics, emplace keeps the first, and links lead to that one.
        elementOf.emplace(&g->object(), static_cast<int>(snapshot.elements.size()));
        objects.push_back(&g->object());
        snapshot.elements.push_back(std::move(e));
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        UiElement& e = snapshot.elements[i];
        for (const SceneObject* o = objects[i]->parent(); o; o = o->parent()) {
            // Parents without an element of their own, such as plain groups, are passed over.
            if (const auto it = elementOf.find(o); it != elementOf.end()) {
                e.within.push_back(it->second);
            }
        }
        if (const auto* intent = objects[i]->getComponent<LayoutIntent>();
            intent && intent->drawnOn) {
            // If the target was left out of the list, drawnOn stays -1.
            if (const auto it = elementOf.find(intent->drawnOn.get()); it != elementOf.end()) {
                e.drawnOn = it->second;
            }
        }
    }
    return snapshot;
}

} // namespace brawn
