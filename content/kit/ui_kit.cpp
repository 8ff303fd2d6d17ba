#include "content/kit/ui_kit.h"

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace brawn::content {

UiRect UiRect::fill() {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
}

UiRect UiRect::at(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

namespace {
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
    label.setFontSize(static_cast<int>(fontSize));
    label.setColor(color);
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
    if (!label.empty()) {
        makeText(scene, name + "Label", o, UiRect::fill(), label, rect.size.y * 0.45f);
    }
    return button;
}

} // namespace brawn::content
