/*
 * Feeds touches or the mouse to a single PointerTracker and records which element each pointer is
 * over. Layout runs first, so that hit tests see the current places, then the hits are recorded,
 * then the tracker sends its events. One press is followed at a time; other fingers count only for
 * isPointerOverElement(). The time of the last release and the end of a hold are kept in real time
 * since startup.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brawn {

UiSystem::UiSystem(Scene& scene) : scene_(scene), raycaster_(scene), tracker_(scene.engine()) {}

void UiSystem::processPointer(const Input& input) {
    layout();
    over_.clear();
    primary_.reset();
    if (input.touchSupported()) {
        for (const Touch& t : input.touches()) {
            over_.emplace_back(t.fingerId, hitAt(t.position));
        }
        if (input.touchCount() > 0) {
            primary_ = input.touch(0).fingerId;
        }
        trackTouch(input);
    } else {
        over_.emplace_back(PointerEvent::mouseId, hitAt(input.mousePosition()));
        primary_ = PointerEvent::mouseId;
        trackMouse(input);
    }
}

void UiSystem::reset() {
    // Release time and hold are left as they are, so a hold still runs after a reset.
    tracker_.reset();
    selected_.reset();
    over_.clear();
    primary_.reset();
}

void UiSystem::layout() {
    // Canvases go first, since the elements are laid out inside their rectangles.
    for (Canvas* c : raycaster_.canvases()) {
        c->place();
    }
    for (RectTransform* r : raycaster_.rectTransforms()) {
        r->refreshLayout();
    }
}

void UiSystem::holdPresses(double seconds) {
    // A shorter hold never cuts a longer one: 0.3 asked for at 10.0 lasts to 10.3, and 0.1 asked
    // for at 10.1 leaves that as it is.
    heldUntil_ = std::max(heldUntil_, scene_.engine().time().realtimeSinceStartup() + seconds);
}

bool UiSystem::pressesHeld() const {
    return scene_.engine().time().realtimeSinceStartup() < heldUntil_;
}

bool UiSystem::releasedWithin(double seconds) const {
    return scene_.engine().time().realtimeSinceStartup() - releasedAt_ <= seconds;
}

bool UiSystem::isPointerOverElement() const {
    return primary_ && isPointerOverElement(*primary_);
}

bool UiSystem::isPointerOverElement(int pointerId) const {
    for (const auto& [id, element] : over_) {
        // A pointer over nothing has an entry too, with a null element.
        if (id == pointerId && element) {
            return true;
        }
    }
    return false;
}

SceneObject* UiSystem::hitAt(Vec2 screenPoint) const {
    Graphic* g = raycaster_.raycast(screenPoint);
    return g ? &g->object() : nullptr;
}

void UiSystem::trackTouch(const Input& input) {
    if (tracker_.active()) {
        const Touch* finger = nullptr;
        for (const Touch& t : input.touches()) {
            if (t.fingerId == tracker_.pointerId()) {
                finger = &t;
            }
        }
        // A finger gone from the list counts as cancelled; otherwise the tracker would stay active
        // and block new presses.
        if (!finger || finger->phase == TouchPhase::Canceled) {
            tracker_.cancel();
        } else if (finger->phase == TouchPhase::Ended) {
            // Stamped before the handlers run, because one may close a dialog at once, and its
            // PressHoldOnClose asks releasedWithin() during that call.
            releasedAt_ = scene_.engine().time().realtimeSinceStartup();
            tracker_.release(finger->position, hitAt(finger->position));
        } else {
            tracker_.move(finger->position);
        }
    }
    // Tested after the release above, so a hold begun by its handlers already applies here. Only
    // the Began phase starts a press: a finger put down during a hold starts nothing when the hold
    // runs out.
    if (!tracker_.active() && !pressesHeld() && input.touchCount() > 0 &&
        input.touch(0).phase == TouchPhase::Began) {
        const Touch& t = input.touch(0);
        tracker_.press(t.fingerId, t.position, hitAt(t.position), selected_);
    }
}

void UiSystem::trackMouse(const Input& input) {
    const Vec2 position = input.mousePosition();
    if (tracker_.active()) {
        if (input.mouseButtonUp(0)) {
            releasedAt_ = scene_.engine().time().realtimeSinceStartup();
            tracker_.release(position, hitAt(position));
        } else if (input.mouseButton(0)) {
            tracker_.move(position);
        } else {
            // The button is neither held nor released in this frame, so the press ends without a
            // click.
            tracker_.cancel();
        }
    }
    if (!tracker_.active() && !pressesHeld() && input.mouseButtonDown(0)) {
        tracker_.press(PointerEvent::mouseId, position, hitAt(position), selected_);
    }
}

} // namespace brawn
