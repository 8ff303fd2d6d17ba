#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/rect.h"

namespace brawn {

class Camera;

// The root of a screen: every element below it is laid out in canvas units and drawn over
// the screen. The reference resolution is scaled to fit inside the screen, so the canvas is
// the reference size along one axis and longer along the other, and a layout anchored to the
// edges works at any window size.
//
// Placement. An overlay canvas puts its object at the centre of the screen with the scale
// factor as its scale, so the world position of any element below it is its position in screen
// pixels and its world scale converts canvas units to pixels. A camera canvas sits at
// planeDistance in front of its camera, facing it and sized to fill the view, so its elements
// have world positions the camera sees at the same pixels; without a live camera it behaves as
// an overlay. Overlay canvases are drawn over camera canvases; within each kind a higher
// sortingOrder is on top, then the canvas created later. A canvas inside another is laid out
// like an element and drawn in its parent's order.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    Vec2 referenceResolution{1080.0f, 1920.0f};

    // Screen pixels per canvas unit; 1 while the screen has no area.
    float scaleFactor() const;
    // The canvas in canvas units.
    Vec2 size() const;
    // The canvas in its own units, relative to its centre, where the elements below lay out.
    Rect rect() const;
    // No canvas above it.
    bool isRootCanvas() const;
    // The topmost canvas at or above this one.
    const Canvas& rootCanvas() const;
    // Through a live, enabled camera (a camera canvas whose camera is gone draws as an overlay).
    bool drawsThroughCamera() const;

    // Moves the object to match the screen and camera; the layout pass calls it every frame.
    void place();

protected:
    void onCreated() override { place(); }
};

} // namespace brawn
