#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/ui/pointer_event.h"

namespace brawn {

class Engine;

// One press of the pointer, from down to up, and the events it sends. The press goes to the
// nearest press handler from the element hit; a drag, once the pointer has gone past the
// threshold, to the nearest drag handler. A drag taken by another object than the pressed one
// ends the press without a click. A handler that throws is reported and the others still hear
// of the event; objects deactivated or destroyed on the way are skipped.
class PointerTracker {
public:
    // Pixels the pointer moves from the press before a drag begins.
    static constexpr float dragThreshold = 10.0f;

    explicit PointerTracker(Engine& engine) : engine_(engine) {}

    bool active() const { return active_; }
    int pointerId() const { return pointerId_; }
    Vec2 position() const { return lastPosition_; }

    // `selected` becomes the pressed object (the press handler's, or the element hit) before
    // any handler hears of the press.
    void press(int pointerId, Vec2 position, SceneObject* hit, Ref<SceneObject>& selected);
    void move(Vec2 position);
    // Released at `position`, over `hit`: a click when that leads to the pressed object.
    void release(Vec2 position, SceneObject* hit);
    // The pointer went away (a cancelled touch): the press and drag end, with no click.
    void cancel();
    // Forgets the press without sending anything (scene reload).
    void reset();

private:
    PointerEvent eventAt(Vec2 position) const;
    void finish(Vec2 position, bool click, SceneObject* hit);

    Engine& engine_;
    Ref<SceneObject> pressTarget_;
    Ref<SceneObject> dragTarget_;
    int pointerId_ = PointerEvent::mouseId;
    Vec2 pressPosition_{0};
    Vec2 lastPosition_{0};
    bool active_ = false;
    bool dragging_ = false;
    bool clickable_ = false;
};

} // namespace brawn
