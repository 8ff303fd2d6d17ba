#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

namespace brawn {
class Button;
class Canvas;
class Image;
class Scene;
class SceneObject;
class Text;
} // namespace brawn

namespace brawn::content {

// Where a screen element sits, in the 1080x1920 reference layout: anchors as fractions of the
// parent, the pivot, the offset from the anchor and the size in reference pixels.
struct UiRect {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};

    static UiRect fill();
    static UiRect at(Vec2 anchor, Vec2 position, Vec2 size);
};

// Small builders for the screens, so each screen reads as a layout.
SceneObject& makeCanvas(Scene& scene, const std::string& name, int sortOrder, bool active = true);
SceneObject& makePanel(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                       bool active = true);
Text& makeText(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
               const std::string& text, float fontSize, Color color = Color::white());
Image& makeImage(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                 Color color);
// A button with a background image and an optional label; the click runs `onClick`. The
// label is outlined, so it reads on a button of any colour.
Button& makeButton(Scene& scene, const std::string& name, SceneObject& parent, UiRect rect,
                   const std::string& label, Color color, std::function<void()> onClick);

// A dark outline round the letters, so a label reads over anything behind it: the 3D scene, a
// bright button, a bar that fills.
void outline(Text& text);

// What the layout check is told about an element (see LayoutIntent): it is drawn on `host` by
// design, it covers what lies under it (a dialog's backdrop), or it passes over other elements
// (a hint hand, a flying coin).
void drawOn(SceneObject& element, SceneObject& host);
void coverBelow(SceneObject& backdrop);
void passOver(SceneObject& element);

} // namespace brawn::content
