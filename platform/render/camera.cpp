/*
 * Builds the camera's matrices from its transform and lens settings, and converts points between
 * world and picture. Pixels are measured against pictureSize(), which is the target texture's size
 * when one is set and the screen's otherwise. Nothing is cached, so a moved object or resized
 * picture counts from the next call.
 */
#include "platform/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"

namespace brawn {

namespace {
// Leaves scale out, so distances in camera space stay in world units.
Mat4 cameraToWorld(const Transform& t) {
    return glm::translate(Mat4{1}, t.position()) * glm::mat4_cast(t.rotation());
}
} // namespace

Camera* Camera::main(Scene& scene) {
    for (SceneObject* o : scene.findAllWithTag("MainCamera")) {
        for (Camera* c : o->getComponents<Camera>()) {
            if (c->isActiveAndEnabled()) {
                return c;
            }
        }
    }
    return nullptr;
}

Vec2 Camera::pictureSize() const {
    if (targetTexture) {
        return {static_cast<float>(targetTexture->width()),
                static_cast<float>(targetTexture->height())};
    }
    const Screen& s = engine().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Camera::aspect() const {
    const Vec2 size = pictureSize();
    // A picture without height gets a square aspect instead of a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Mat4 Camera::viewMatrix() const {
    return glm::inverse(cameraToWorld(transform()));
}

Mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec4 view = viewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * view;
    const Vec2 size = pictureSize();
    // On the camera plane itself there is no projection; the centre is as good as any.
    const Vec2 ndc = clip.w != 0.0f ? Vec2(clip) / clip.w : Vec2{0};
    // Maps -1..1 to 0..size: an x of 0.5 on a picture 800 wide gives 600.
    return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, view.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec2 size = pictureSize();
    const float ndcX = size.x > 0 ? screen.x / size.x * 2.0f - 1.0f : 0;
    const float ndcY = size.y > 0 ? screen.y / size.y * 2.0f - 1.0f : 0;
    // Half the height seen at that distance: 60 degrees at distance 10 gives about 5.77.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
    const Vec4 local{ndcX * halfHeight * aspect(), ndcY * halfHeight, screen.z, 1.0f};
    return Vec3(cameraToWorld(transform()) * local);
}

} // namespace brawn
