#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/rect.h"

namespace brawn {

class Canvas;

// The place and size of a screen element inside its parent's rectangle. The anchors are
// fractions of the parent rectangle (min and max; apart, the element stretches with the
// parent), the pivot a fraction of the element's own rectangle, the anchored position the
// pivot's offset from the anchors' reference point and the size delta what the element adds
// to the anchors' span. Offsets and sizes are in the parent's units, which are canvas units
// unless a Transform scale lies between.
//
// The element owns the x and y of its Transform's local position: it writes there the pivot's
// place relative to the parent's pivot (see Canvas for what that makes the world position).
// Code may still move the Transform, or play clips on it; the anchored position follows that
// move. Reparenting keeps the element where its Transform is. Plain objects between elements
// (a group to fade, say) pass the rectangle above on, so they belong at their parent's pivot;
// an element with no canvas above lays out in an empty rectangle. Elements lay out again as
// soon as a setter runs and at the layout pass of every frame, which follows screen changes.
class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vec2 anchor);
    void setAnchorMax(Vec2 anchor);
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 sizeDelta);

    // In its own units, relative to the pivot.
    Rect rect() const;
    // In canvas units from the bottom left of the root canvas, Transform scales included.
    Rect canvasRect() const;
    // In screen pixels from the bottom left; the world rectangle when there is no canvas.
    Rect screenRect() const;
    // The root canvas the element is drawn on, or null.
    const Canvas* canvas() const;

    // Writes the layout to the Transform; the layout pass calls it every frame.
    void refreshLayout();

private:
    Rect parentRect() const;
    Vec2 referencePoint() const;
    bool placedUnderCurrentParent() const;
    void writePosition();
    // Lays out again the elements below, whose parent rectangle changed.
    void refreshBelow() const;
    Rect cornersIn(const Mat4& toTarget) const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f};
    // What the last layout wrote, to tell a move by other code from our own.
    Vec2 written_{0.0f};
    Ref<Transform> writtenUnder_;
    bool hasWritten_ = false;
};

} // namespace brawn
