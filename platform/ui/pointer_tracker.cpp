/*
 * Turns the raw down, move and up of one pointer into calls on handler components. press() fixes
 * the press and drag targets by walking up from the element hit, and later calls work from those
 * stored targets, whatever the pointer passes over since. release() and cancel() both end in
 * finish(), which clears the state before it tells the handlers. move(), release() and cancel() do
 * nothing unless press() has started a press.
 */
#include "platform/ui/pointer_tracker.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/engine/engine.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/press_handler.h"

namespace brawn {

namespace {

// The walk starts at `from` itself and passes over inactive or disabled handlers, so a press on a
// disabled one can reach an active one on a parent. A null `from` gives null.
template <class Handler> SceneObject* nearestWith(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) {
                return o;
            }
        }
    }
    return nullptr;
}

// Every active handler on the target hears the event, in component order.
template <class Handler, class Call>
void deliver(Engine& engine, const Ref<SceneObject>& target, const char* what, Call call) {
    if (!target) {
        return;
    }
    // The loop below runs over a copy, so a handler that adds a component to the target does not
    // disturb the iteration.
    std::vector<Component*> components;
    for (const auto& c : target->components()) {
        components.push_back(c.get());
    }
    for (Component* c : components) {
        auto* handler = dynamic_cast<Handler*>(c);
        // Tested just before the call, not while copying, since an earlier handler may have
        // deactivated this one.
        if (!handler || !c->isActiveAndEnabled()) {
            continue;
        }
        engine.errors().guarded(c->name(), what, [&] { call(*handler); });
    }
}

} // namespace

void PointerTracker::press(int pointerId, Vec2 position, SceneObject* hit,
                           Ref<SceneObject>& selected) {
    SceneObject* pressTarget = nearestWith<PressHandler>(hit);
    pressTarget_ = pressTarget;
    dragTarget_ = nearestWith<DragHandler>(hit);
    pointerId_ = pointerId;
    pressPosition_ = position;
    // Set before eventAt(), which subtracts it, so the pointer-down event carries a zero delta.
    lastPosition_ = position;
    active_ = true;
    dragging_ = false;
    clickable_ = true;
    // A press on an element without a press handler still selects that element; a press on nothing
    // selects null.
    selected = pressTarget ? pressTarget : hit;
    const PointerEvent e = eventAt(position);
    deliver<PressHandler>(engine_, pressTarget_, "pointer down",
                          [&](PressHandler& h) { h.onPointerDown(e); });
}

void PointerTracker::move(Vec2 position) {
    if (!active_ || position == lastPosition_) {
        return;
    }
    // Built before lastPosition_ moves on, or the delta would be zero.
    const PointerEvent e = eventAt(position);
    lastPosition_ = position;
    // The distance is taken from the press, not from the last step. Pressed at (100, 100), a move
    // to (106, 100) is 6 pixels away and starts nothing; the next to (106, 108) is 10 away and
    // starts the drag, with a delta of (0, 8). That same event then goes to onDrag as well.
    if (!dragging_ && dragTarget_ && glm::distance(position, pressPosition_) >= dragThreshold) {
        dragging_ = true;
        deliver<DragHandler>(engine_, dragTarget_, "drag begin",
                             [&](DragHandler& h) { h.onBeginDrag(e); });
        // When one object takes both, its press stays alive and can still end in a click after the
        // drag.
        if (pressTarget_.get() != dragTarget_.get()) {
            const Ref<SceneObject> pressed = pressTarget_;
            // Cleared before the handlers run, so finish() does not send this object a second
            // pointer up.
            pressTarget_.reset();
            clickable_ = false;
            deliver<PressHandler>(engine_, pressed, "pointer up",
                                  [&](PressHandler& h) { h.onPointerUp(e); });
        }
    }
    if (dragging_) {
        deliver<DragHandler>(engine_, dragTarget_, "drag", [&](DragHandler& h) { h.onDrag(e); });
    }
}

void PointerTracker::release(Vec2 position, SceneObject* hit) {
    finish(position, true, hit);
}

void PointerTracker::cancel() {
    finish(lastPosition_, false, nullptr);
}

void PointerTracker::reset() {
    pressTarget_.reset();
    dragTarget_.reset();
    active_ = false;
    dragging_ = false;
    clickable_ = false;
}

PointerEvent PointerTracker::eventAt(Vec2 position) const {
    return {pointerId_, position, position - lastPosition_, pressPosition_};
}

void PointerTracker::finish(Vec2 position, bool click, SceneObject* hit) {
    if (!active_) {
        return;
    }
    const PointerEvent e = eventAt(position);
    const Ref<SceneObject> pressed = pressTarget_;
    // Empty unless a drag began, so a drag end is sent only after a drag begin.
    const Ref<SceneObject> dragged = dragging_ ? dragTarget_ : Ref<SceneObject>();
    const bool clickable = click && clickable_;
    reset();
    lastPosition_ = position;
    deliver<PressHandler>(engine_, pressed, "pointer up",
                          [&](PressHandler& h) { h.onPointerUp(e); });
    // Looked up after the pointer up has been heard: if that disabled the object's press handlers,
    // the walk no longer stops there and no click follows. The test of `pressed` keeps a press and
    // release over nothing from matching as null with null.
    if (clickable && pressed && nearestWith<PressHandler>(hit) == pressed.get()) {
        deliver<PressHandler>(engine_, pressed, "pointer click",
                              [&](PressHandler& h) { h.onPointerClick(e); });
    }
    deliver<DragHandler>(engine_, dragged, "drag end", [&](DragHandler& h) { h.onEndDrag(e); });
}

} // namespace brawn
