#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brawn {

namespace {

void collect(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const Canvas* c = object.getComponent<Canvas>(); c && !c->enabled()) {
        return;
    }
    for (Graphic* g : object.getComponents<Graphic>()) {
        if (g->enabled() && g->rectTransform()) {
            out.push_back(g);
        }
    }
    for (const Transform* child : object.transform().children()) {
        collect(child->object(), out);
    }
}

} // namespace

std::vector<Graphic*> GraphicRaycaster::drawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene_.findAll<Canvas>()) {
        if (c->enabled() && c->isRootCanvas()) {
            roots.push_back(c);
        }
    }
    // Stable, so among equals the canvas created later stays later, on top.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = !a->drawsThroughCamera();
        const bool bOverlay = !b->drawsThroughCamera();
        if (aOverlay != bOverlay) {
            return bOverlay;
        }
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<Graphic*> out;
    for (const Canvas* c : roots) {
        collect(c->object(), out);
    }
    return out;
}

Graphic* GraphicRaycaster::raycast(Vec2 screenPoint) const {
    const std::vector<Graphic*> graphics = drawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (g->raycastTarget() && CanvasGroup::raycastsBlockedAt(g->object()) &&
            g->rectTransform()->screenRect().contains(screenPoint)) {
            return g;
        }
    }
    return nullptr;
}

} // namespace brawn
