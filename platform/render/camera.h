#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brawn {

class Texture;

// A perspective view of the scene from its object's transform (scale ignored). It converts
// between world points and screen pixels and gives the matrices the front-end draws with;
// its settings also tell the front-end how to clear the picture and in which order to draw
// several cameras.
//
// Conventions. The world and the camera space are left-handed: x right, y up, z forward, the
// camera looking along its +z. viewMatrix() maps world to camera space; projectionMatrix()
// maps camera space to GL clip space (x, y, z in -w .. w, near plane at z = -w, w = distance
// ahead), so projection × view × model can be given to the vertex shader as it stands. Seen
// through this camera, front faces wind clockwise: a GL renderer keeping its default
// counter-clockwise front face culls with glFrontFace(GL_CW). A renderer that prefers the
// right-handed form (looking down -z) multiplies the view by a z flip, scale(1, 1, -1), and
// uses a right-handed projection; the pixels are the same. Screen points are in pixels from
// the bottom left of engine().screen(), with z the distance ahead of the camera along its
// view axis.
class Camera final : public Component {
public:
    enum class ClearMode { Skybox, SolidColor, DepthOnly };

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearMode clearMode = ClearMode::Skybox;
    // The clear colour under ClearMode::SolidColor.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras are drawn from the lowest depth up.
    float depth = 0.0f;
    // When set, the camera draws into this texture (its size, no pixels of its own) before the
    // screen's cameras draw, for the UI to show as a picture; the screen does not show what it
    // sees. A clear colour's alpha is kept in the texture.
    std::shared_ptr<Texture> targetTexture;

    // The first active, enabled camera on an object tagged "MainCamera", or null.
    static Camera* main(Scene& scene);

    // Screen width over height.
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // A point behind the camera comes out mirrored, with a negative z.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The world point under screen pixel (x, y) at distance z ahead of the camera.
    Vec3 screenToWorldPoint(Vec3 screen) const;

private:
    // The size of the picture the camera draws: its target texture's, or the screen's.
    Vec2 pictureSize() const;
};

} // namespace brawn
