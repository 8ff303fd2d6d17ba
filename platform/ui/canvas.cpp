/*
 * Fits a canvas to the screen and places its object in the world. The scale factor comes first:
 * size() divides the screen by it, rect() centres that size on the origin, and place() turns it
 * into the object's world scale. Screen and camera are read afresh on each call, so a resize takes
 * effect at the next place().
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace brawn {

namespace {

// Only what changed is written, so the elements below keep their cached world matrices.
void placeAt(Transform& t, Vec3 position, Quat rotation, Vec3 scale) {
    if (t.position() != position) {
        t.setPosition(position);
    }
    if (t.rotation() != rotation) {
        t.setRotation(rotation);
    }
    if (t.localScale() != scale) {
        t.setLocalScale(scale);
    }
}

} // namespace

float Canvas::scaleFactor() const {
    const Screen& screen = engine().screen();
    // The smaller ratio wins, so the whole reference fits: a 1080x2400 screen against 1080x1920
    // gives min(1, 1.25) = 1 and a canvas of 1080x2400 units.
    const float s = std::min(static_cast<float>(screen.width) / referenceResolution.x,
                             static_cast<float>(screen.height) / referenceResolution.y);
    return s > 0 && std::isfinite(s) ? s : 1.0f;
}

Vec2 Canvas::size() const {
    const Screen& screen = engine().screen();
    return Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) /
           scaleFactor();
}

Rect Canvas::rect() const {
    const Vec2 s = size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = object().parent();
    return !parent || !parent->getComponentInParent<Canvas>(true);
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes on past the first canvas found, so the last one met, the topmost, wins.
    for (const SceneObject* o = object().parent(); o; o = o->parent()) {
        if (const Canvas* c = o->getComponent<Canvas>()) {
            root = c;
        }
    }
    return *root;
}

bool Canvas::drawsThroughCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera && worldCamera &&
           worldCamera->isActiveAndEnabled();
}

void Canvas::place() {
    if (!isRootCanvas()) {
        return;
    }
    const Screen& screen = engine().screen();
    const float s = scaleFactor();
    Transform& t = transform();
    if (drawsThroughCamera() && screen.height > 0) {
        const Transform& eye = worldCamera->transform();
        const float viewHeight =
            2.0f * planeDistance * std::tan(glm::radians(worldCamera->fieldOfView) * 0.5f);
        // A plane on or behind the camera has no size to fill: draw as an overlay instead.
        if (viewHeight > 0) {
            // The canvas is screen.height / s units tall, so this scale makes it exactly
            // viewHeight tall in the world.
            placeAt(t, eye.position() + eye.forward() * planeDistance, eye.rotation(),
                    Vec3(s * viewHeight / static_cast<float>(screen.height)));
            return;
        }
    }
    placeAt(t, {screen.width * 0.5f, screen.height * 0.5f, 0.0f}, math::identity(), Vec3(s));
}

} // namespace brawn
