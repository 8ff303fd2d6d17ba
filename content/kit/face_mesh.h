#pragma once

#include <memory>

namespace brawn {
class Mesh;
} // namespace brawn

namespace brawn::content {

// How many expression shapes the face has.
inline constexpr int faceShapeCount = 26;

// A head 1 across, facing +z, with faceShapeCount named expression shapes (brows, eyes,
// cheeks, mouth, jaw) in the order the girl's face rig numbers them. Made once and shared.
std::shared_ptr<Mesh> faceMesh();

} // namespace brawn::content
