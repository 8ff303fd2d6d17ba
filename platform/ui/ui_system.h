#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/pointer_tracker.h"

namespace brawn {

class Graphic;
class Input;
class Scene;
class SceneObject;

// The screen side of the pointer: it keeps the canvases laid out, turns the pointer into
// events on screen elements (press, release, click, drag) and keeps the element currently
// selected. The pointer is touch 0 on a device with a touch screen (followed by its finger
// until it lifts), else the mouse with its left button.
class UiSystem {
public:
    explicit UiSystem(Scene& scene);

    // Once per frame, by the engine, after the physics steps and before the frame hooks.
    void processPointer(const Input& input);
    // Scene reload: forgets the press, the selection and what the pointer was over; a hold on
    // presses stays, as a tap that closed a screen by reloading must not land on the next.
    void reset();
    // Presses that begin in the next `seconds` of real time go nowhere, and so does each of
    // them until it lifts: the tap that closed a dialog, doubled in haste, must not land on
    // what lay under it. A longer hold already under way stays.
    void holdPresses(double seconds);
    bool pressesHeld() const;
    // A press of the pointer ended within the last `seconds` of real time (this frame's
    // included, even while its click is being heard), reloads or not.
    bool releasedWithin(double seconds) const;
    // Places canvases and elements for the current screen size and cameras. Part of
    // processPointer; the front-end runs it again before drawing, as cameras move in between.
    void layout();

    // The primary pointer (the mouse, or touch 0) was over a raycast target at the last
    // pointer step.
    bool isPointerOverElement() const;
    // The same for the pointer with this finger id (the mouse is PointerEvent::mouseId).
    bool isPointerOverElement(int pointerId) const;
    // The object the last press went to; absent after a press on no element.
    Ref<SceneObject> currentSelected() const { return selected_; }
    void setSelected(Ref<SceneObject> object) { selected_ = std::move(object); }

    // The topmost raycast target at a screen point, or null.
    Graphic* raycast(Vec2 screenPoint) const { return raycaster_.raycast(screenPoint); }
    // Everything to draw, back to front.
    std::vector<Graphic*> graphicsInDrawOrder() const { return raycaster_.drawOrder(); }

private:
    SceneObject* hitAt(Vec2 screenPoint) const;
    void trackTouch(const Input& input);
    void trackMouse(const Input& input);

    Scene& scene_;
    GraphicRaycaster raycaster_;
    PointerTracker tracker_;
    Ref<SceneObject> selected_;
    std::vector<std::pair<int, Ref<SceneObject>>> over_;
    std::optional<int> primary_;
    double heldUntil_ = 0;
    double releasedAt_ = -1e9;
};

} // namespace brawn
