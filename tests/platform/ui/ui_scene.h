#pragma once

#include <string>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace brawn::test {

// Where an element sits in its parent, in the parent's units.
struct Layout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 size{100};
};

inline Canvas& addCanvas(Scene& scene, const std::string& name, int sortingOrder = 0) {
    Canvas& c = scene.createObject(name).addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    return c;
}

inline RectTransform& addElement(Scene& scene, SceneObject& parent, const std::string& name,
                                 const Layout& layout) {
    RectTransform& r = scene.createObject(name, &parent).addComponent<RectTransform>();
    r.setAnchors(layout.anchorMin, layout.anchorMax);
    r.setPivot(layout.pivot);
    r.setAnchoredPosition(layout.position);
    r.setSizeDelta(layout.size);
    return r;
}

// An image of the given layout: a raycast target.
inline Image& addImage(Scene& scene, SceneObject& parent, const std::string& name,
                       const Layout& layout) {
    return addElement(scene, parent, name, layout).object().addComponent<Image>();
}

// A layout with its bottom-left corner at `corner` in canvas units of a 1080x1920 canvas.
inline Layout at(Vec2 corner, Vec2 size) {
    return {Vec2(0), Vec2(0), Vec2(0), corner, size};
}

} // namespace brawn::test
