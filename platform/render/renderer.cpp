/*
 * Holds a renderer's mesh and material slots and makes private material copies on demand. The
 * setters only replace slots; ownCopy() later notices a changed slot by comparing it with the copy
 * it remembers. Once a copy is made it takes the slot's place, so sharedMaterial() returns the
 * copy too.
 */
#include "platform/render/renderer.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace brawn {

Renderer::Renderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    // A null material leaves the list empty instead of adding a null slot.
    if (material) {
        materials_.push_back(std::move(material));
    }
}

void Renderer::setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Called after the assignment because the override reads the new mesh through mesh().
    onMeshChanged();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : ownCopy(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        ownCopy(i);
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::ownCopy(std::size_t index) {
    std::shared_ptr<Material>& slot = materials_[index];
    if (!slot) {
        return nullptr;
    }
    if (ownCopies_.size() < materials_.size()) {
        ownCopies_.resize(materials_.size());
    }
    // A material assigned since the copy was made is not ours: copy that one instead.
    if (ownCopies_[index] != slot) {
        ownCopies_[index] = slot->instance();
        slot = ownCopies_[index];
    }
    return slot;
}

} // namespace brawn
