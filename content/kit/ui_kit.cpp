/*
 * Builds interface elements in code. Each one is a scene object with a rect transform set from a
 * `UiRect`, to which text, an image or a button is then added; canvases are the roots they hang
 * from. A second group of functions marks finished elements with layout intents, which record that
 * an overlap is meant. Those marks gather in one component per element, so they can be combined in
 * any order.
 */
#include "content/kit/ui_kit.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_intent.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brawn::content {

UiRect UiRect::fill() {
    // The anchors sit on opposite corners of the parent and the size adds nothing, so the element
    // follows the parent's size.
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

UiRect UiRect::at(Vec2 anchor, Vec2 position, Vec2 size) {
    // Both anchors share one point, so `size` is the element's own size whatever the parent
    // measures.
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

namespace {

// The outline's reach, as a share of the font size.
constexpr float outlineShare = 0.08f;
// Takes over below a font size of 37.5, where the share would come to less than 3.
constexpr float thinnestOutline = 3.0f;
constexpr Color outlineColor{0.06f, 0.05f, 0.09f, 1};

// Reuses the component when there is one, so a second mark does not lose the first.
LayoutIntent& intentOf(SceneObject& element) {
    LayoutIntent* intent = element.getComponent<LayoutIntent>();
    return intent ? *intent : element.addComponent<LayoutIntent>();
}

SceneObject& element(Scene& scene, const std::string& name, SceneObject& parent, UiRect r,
                     bool active) {
    SceneObject& o = scene.createObject(name, &parent, active);
    RectTransform& rect = o.addComponent<RectTransform>();
    rect.setAnchors(r.anchorMin, r.anchorMax);
    rect.setPivot(r.pivot);
    rect.setAnchoredPosition(r.position);
    rect.setSizeDelta(r.size);
    return o;
}
} // namespace

SceneObject& makeCanvas(Scene& scene, const std::string& name, int sortOrder, bool active) {
    SceneObject& o = scene.createObject(name, nullptr, active);
    Canvas& canvas = o.addComponent<Canvas>();
    canvas.sortingOrder = sortOrder;
    return o;
}

SceneObject& makePanel(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                       bool active) {
    return element(scene, name, parent, rect, active);
}

Text& makeText(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
               const std::string& text, float fontSize, Color color) {
    Text& label = element(scene, name, parent, rect, true).addComponent<Text>();
    label.setText(text);
    // The fraction is cut off, not rounded: 28.8 becomes 28.
    label.setFontSize(static_cast<int>(fontSize));
    label.setColor(color);
    // Text lets the pointer through, so a button's label does not take the clicks meant for the
    // button.
    label.setRaycastTarget(false);
    return label;
}

Image& makeImage(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                 Color color) {
    Image& image = element(scene, name, parent, rect, true).addComponent<Image>();
    image.setColor(color);
    return image;
}

Button& makeButton(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                   const std::string& label, Color color, std::function<void()> onClick) {
    SceneObject& o = element(scene, name, parent, rect, true);
    o.addComponent<Image>().setColor(color);
    Button& button = o.addComponent<Button>();
    button.onClick.addListener(std::move(onClick));
    // An empty label makes no child object, leaving a plain coloured button.
    if (!label.empty()) {
        // The label fills the button, and its font size comes from the button's height: 100 high
        // gives 45. The rect therefore needs a height of its own; one from `fill()` has 0 there.
        Text& text = makeText(scene, name + "Label", o, UiRect::fill(), label, rect.size.y * 0.45f);
        outline(text);
        // The label lies over its button on purpose, and the mark says so.
        drawOn(text.object(), o);
    }
    return button;
}

// Works from the font size at the time of the call, so set the size first and call this again if
// it changes. Size 50 gives a width of 4, size 30 the minimum of 3.
void outline(Text& text) {
    text.setOutline(outlineColor,
                    std::max(thinnestOutline, static_cast<float>(text.fontSize()) * outlineShare));
}

void drawOn(SceneObject& element, SceneObject& host) {
    intentOf(element).drawnOn = host;
}

void coverBelow(SceneObject& backdrop) {
    intentOf(backdrop).coversBelow = true;
}

void passOver(SceneObject& element) {
    intentOf(element).passesOver = true;
}

} // namespace brawn::content
