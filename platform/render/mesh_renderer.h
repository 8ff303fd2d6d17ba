#pragma once

#include <memory>

#include "platform/render/renderer.h"

namespace brawn {

// Draws a rigid mesh at its object's transform with its materials (see Renderer).
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = {})
        : Renderer(std::move(mesh), std::move(material)) {}
};

} // namespace brawn
