#pragma once

#include <memory>

#include "platform/core/math.h"

namespace brawn {
class Mesh;
class Texture;
} // namespace brawn

namespace brawn::content {

// How many expression shapes the face has.
inline constexpr int faceShapeCount = 26;

// A head 1 across, facing +z, with faceShapeCount named expression shapes (brows, eyes,
// cheeks, mouth, jaw) in the order the girl's face rig numbers them. Made once and shared.
std::shared_ptr<Mesh> faceMesh();

// The colours of a face painted on the face mesh.
struct FacePaint {
    Color skin;
    Color lips;
    Color iris;
    Color brows;
    Color blush;
};

// A texture for the face mesh with eyes, brows, lips and cheeks painted where its shapes move
// the skin, so every expression shows.
std::shared_ptr<Texture> faceTexture(const FacePaint& paint);

} // namespace brawn::content
