/*
 * Keeps one weight per blend shape and passes the weights to the mesh, which computes the deformed
 * vertices. The weight list may be shorter than the mesh's shape list, because shapes can be added
 * to a shared mesh at any time; absent weights read as 0.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <stdexcept>
#include <string>

#include "platform/render/mesh.h"

namespace brawn {

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh,
                                         std::shared_ptr<Material> material)
    : Renderer(std::move(mesh), std::move(material)) {
    // The base constructor does not call this hook, and a virtual call from there would not reach
    // this override, so the weights are sized here.
    onMeshChanged();
}

int SkinnedMeshRenderer::blendShapeCount() const {
    return mesh() ? mesh()->blendShapeCount() : 0;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    checkIndex(index);
    const auto i = static_cast<std::size_t>(index);
    // Shapes added to the mesh after it was assigned get their weights on first use.
    if (weights_.size() <= i) {
        // checkIndex() has shown that index is below the shape count, so growing to that count
        // makes the write below valid.
        weights_.resize(static_cast<std::size_t>(blendShapeCount()), 0.0f);
    }
    weights_[i] = weight;
}

float SkinnedMeshRenderer::blendShapeWeight(int index) const {
    checkIndex(index);
    const auto i = static_cast<std::size_t>(index);
    return i < weights_.size() ? weights_[i] : 0.0f;
}

void SkinnedMeshRenderer::checkIndex(int index) const {
    if (index < 0 || index >= blendShapeCount()) {
        throw std::out_of_range("blend shape " + std::to_string(index) + " of '" +
                                (mesh() ? mesh()->name() : std::string("no mesh")) +
                                "' is out of range");
    }
}

void SkinnedMeshRenderer::deformedPositions(std::vector<Vec3>& out) const {
    if (!mesh()) {
        out.clear();
        return;
    }
    mesh()->deformPositions(weights_, out);
}

void SkinnedMeshRenderer::deformedNormals(std::vector<Vec3>& out) const {
    if (!mesh()) {
        out.clear();
        return;
    }
    mesh()->deformNormals(weights_, out);
}

void SkinnedMeshRenderer::onMeshChanged() {
    // Assigning the same mesh again also resets the weights.
    weights_.assign(static_cast<std::size_t>(blendShapeCount()), 0.0f);
}

} // namespace brawn
