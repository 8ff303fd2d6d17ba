/*
 * Turns the scene's canvases into one back-to-front list of graphics, and finds pointer hits by
 * walking that list from its end. Every public query goes through refresh(), which rebuilds the
 * shared lists only when the scene's change count has moved. Canvas order, raycast flags and group
 * state are read at each query instead.
 */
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
    // A disabled canvas, nested ones included, takes its whole branch out.
    if (const Canvas* c = object.getComponent<Canvas>(); c && !c->enabled()) {
        return;
    }
    // The object's own graphics go in before the recursion, which puts a parent beneath its
    // children.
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

void GraphicRaycaster::refresh() const {
    // found_ is needed because a scene's count may equal the initial foundAt_ of 0 before anything
    // was collected.
    if (found_ && foundAt_ == scene_.changes()) {
        return;
    }
    canvases_ = scene_.findAll<Canvas>();
    rects_ = scene_.findAll<RectTransform>();
    roots_.clear();
    for (Canvas* c : canvases_) {
        // Nested canvases get no root of their own: collect() reaches their graphics through the
        // root above, and a second entry would list them twice.
        if (c->enabled() && c->isRootCanvas()) {
            Root root{c, {}};
            collect(c->object(), root.graphics);
            roots_.push_back(std::move(root));
        }
    }
    found_ = true;
    foundAt_ = scene_.changes();
}

const std::vector<Canvas*>& GraphicRaycaster::canvases() const {
    refresh();
    return canvases_;
}

const std::vector<RectTransform*>& GraphicRaycaster::rectTransforms() const {
    refresh();
    return rects_;
}

std::vector<Graphic*> GraphicRaycaster::drawOrder() const {
    refresh();
    std::vector<const Root*> roots;
    for (const Root& r : roots_) {
        roots.push_back(&r);
    }
    // Stable, so among equals the canvas created later stays later, on top. The order is a
    // setting that may change at any time, so it is sorted every time.
    std::stable_sort(roots.begin(), roots.end(), [](const Root* a, const Root* b) {
        const bool aOverlay = !a->canvas->drawsThroughCamera();
        const bool bOverlay = !b->canvas->drawsThroughCamera();
        if (aOverlay != bOverlay) {
            // True only when b alone is an overlay, so camera canvases sort first and end up
            // underneath.
            return bOverlay;
        }
        return a->canvas->sortingOrder < b->canvas->sortingOrder;
    });
    std::vector<Graphic*> out;
    for (const Root* r : roots) {
        out.insert(out.end(), r->graphics.begin(), r->graphics.end());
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
