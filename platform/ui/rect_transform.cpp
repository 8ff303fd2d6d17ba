/*
 * Works out an element's place from its anchors, pivot and parent rectangle and writes it to the
 * Transform. writePosition() remembers what it wrote, and anchoredPosition() compares the
 * Transform with that, so a move by other code becomes part of the offset. Code that lays out
 * again must therefore read anchoredPosition() before it writes. An object with a root canvas is
 * the exception: its rectangle comes from the Canvas and its Transform is left alone.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"

namespace brawn {

namespace {

// Null for a nested canvas too, so an element carrying one is laid out like any other.
const Canvas* rootCanvasOn(const SceneObject& object) {
    const Canvas* c = object.getComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

// Plain objects in between still pass the change on to the elements below them.
void refreshTree(const Transform& parent) {
    for (const Transform* child : parent.children()) {
        if (RectTransform* r = child->object().getComponent<RectTransform>()) {
            r->refreshLayout();
        }
        refreshTree(*child);
    }
}

} // namespace

void RectTransform::setAnchorMin(Vec2 anchor) {
    setAnchors(anchor, anchorMax_);
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    setAnchors(anchorMin_, anchor);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change: after a reparenting the offset is worked out from them, and
    // new anchors would give a wrong one.
    anchoredPosition_ = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    writePosition();
    refreshBelow();
}

void RectTransform::setPivot(Vec2 pivot) {
    anchoredPosition_ = anchoredPosition();
    pivot_ = pivot;
    writePosition();
    refreshBelow();
}

Vec2 RectTransform::anchoredPosition() const {
    if (!hasWritten_) {
        return anchoredPosition_;
    }
    const Vec2 local(transform().localPosition());
    // written_ was relative to the old parent and says nothing here, so the offset comes from
    // where the Transform now stands under the new one.
    if (!placedUnderCurrentParent()) {
        return local - referencePoint();
    }
    // Written at x 50 for an offset of 10, then moved to 58 by a clip, the element reports an
    // offset of 18.
    return anchoredPosition_ + (local - written_);
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    // The elements below need no new layout: they move with the Transform, and this rectangle
    // keeps its size.
    anchoredPosition_ = position;
    writePosition();
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
    // The pivot's place does not depend on the element's own size, so no position is written; the
    // element grows or shrinks about its pivot.
    sizeDelta_ = sizeDelta;
    refreshBelow();
}

Rect RectTransform::rect() const {
    if (const Canvas* c = rootCanvasOn(object())) {
        return c->rect();
    }
    const Rect p = parentRect();
    // Anchors at 0 and 1 in a parent 1080 wide with a size delta of -80 give a width of 1000; with
    // the pivot at 0.5, x then runs from -500 to 500.
    const Vec2 size = (anchorMax_ - anchorMin_) * p.size() + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::canvasRect() const {
    const Canvas* root = canvas();
    if (!root) {
        return cornersIn(transform().localToWorld());
    }
    const Rect local = cornersIn(root->transform().worldToLocal() * transform().localToWorld());
    // The root canvas's local origin is its centre, so half its size moves the origin to the
    // bottom left.
    const Vec2 half = root->size() * 0.5f;
    return {local.x + half.x, local.y + half.y, local.width, local.height};
}

Rect RectTransform::screenRect() const {
    const Canvas* root = canvas();
    if (!root) {
        return canvasRect();
    }
    const Rect r = canvasRect();
    const float s = root->scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

const Canvas* RectTransform::canvas() const {
    const Canvas* nearest = object().getComponentInParent<Canvas>(true);
    return nearest ? &nearest->rootCanvas() : nullptr;
}

void RectTransform::refreshLayout() {
    if (rootCanvasOn(object())) {
        return;
    }
    anchoredPosition_ = anchoredPosition();
    writePosition();
}

Rect RectTransform::parentRect() const {
    for (const SceneObject* o = object().parent(); o; o = o->parent()) {
        if (const RectTransform* r = o->getComponent<RectTransform>()) {
            return r->rect();
        }
        if (const Canvas* c = o->getComponent<Canvas>(); c && c->isRootCanvas()) {
            return c->rect();
        }
    }
    return {};
}

Vec2 RectTransform::referencePoint() const {
    const Rect p = parentRect();
    // In a parent 1000 wide with a centred pivot, p.min().x is -500; anchors at 0.2 and 0.6 with a
    // pivot of 0.5 give the fraction 0.4, so the reference is at x -100.
    return p.min() + (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) * p.size();
}

bool RectTransform::placedUnderCurrentParent() const {
    return writtenUnder_.get() == transform().parent();
}

void RectTransform::writePosition() {
    if (rootCanvasOn(object())) {
        return;
    }
    const Vec2 place = referencePoint() + anchoredPosition_;
    const Vec3 local = transform().localPosition();
    // The Transform is touched only when the place differs, and its z is kept. The record below is
    // updated either way, since the parent may have changed.
    if (local.x != place.x || local.y != place.y) {
        transform().setLocalPosition({place.x, place.y, local.z});
    }
    written_ = place;
    writtenUnder_ = transform().parent();
    hasWritten_ = true;
}

void RectTransform::refreshBelow() const {
    refreshTree(transform());
}

Rect RectTransform::cornersIn(const Mat4& toTarget) const {
    const Rect r = rect();
    Vec2 lo(0), hi(0);
    const Vec2 corners[4] = {r.min(), {r.x + r.width, r.y}, {r.x, r.y + r.height}, r.max()};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p(toTarget * Vec4(corners[i], 0.0f, 1.0f));
        // The first corner seeds both bounds, or the origin would count as a point of the box. A
        // rotated element gets the box around its four corners.
        lo = i == 0 ? p : glm::min(lo, p);
        hi = i == 0 ? p : glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace brawn
