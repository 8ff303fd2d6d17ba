/*
 * Looks up GPU copies and bounding spheres in maps keyed by raw address. An address can be reused
 * once its owner is gone, so an entry also keeps a reference to the object it was made for, and a
 * lookup that finds another object there, or changed mesh data, builds the entry anew. The
 * references handed out last until their entry is replaced or collect() drops it.
 */
#include "frontend/render/mesh_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace brawn::frontend {

const GpuMesh& MeshCache::rigid(const std::shared_ptr<Mesh>& mesh) {
    auto it = rigid_.find(mesh.get());
    if (it != rigid_.end() &&
        (it->second.mesh.lock() != mesh || !it->second.gpu.uploadedFrom(*mesh))) {
        rigid_.erase(it);
        it = rigid_.end();
    }
    if (it == rigid_.end()) {
        it = rigid_.emplace(mesh.get(), RigidEntry{mesh, GpuMesh(*mesh)}).first;
    }
    return it->second.gpu;
}

const GpuMesh& MeshCache::skinned(const SkinnedMeshRenderer& renderer) {
    const std::shared_ptr<Mesh>& mesh = renderer.mesh();
    auto it = skinned_.find(&renderer);
    if (it != skinned_.end() &&
        (it->second.renderer.get() != &renderer || it->second.mesh.lock() != mesh ||
         !it->second.gpu.uploadedFrom(*mesh))) {
        skinned_.erase(it);
        it = skinned_.end();
    }
    const std::vector<float>& weights = renderer.blendShapeWeights();
    if (it == skinned_.end()) {
        // A fresh upload holds the rest shape: every weight at 0.
        it = skinned_
                 .emplace(&renderer,
                          SkinnedEntry{Ref<const SkinnedMeshRenderer>(renderer), mesh,
                                       GpuMesh(*mesh), std::vector<float>(weights.size(), 0.0f)})
                 .first;
    }
    SkinnedEntry& entry = it->second;
    // A new entry has zero weights and the rest shape, so a renderer with all weights at 0 skips
    // the deformation. The two scratch arrays are shared by all renderers and hold nothing worth
    // keeping between calls.
    if (weights != entry.weights) {
        mesh->deformPositions(weights, positions_);
        mesh->deformNormals(weights, normals_);
        entry.gpu.updateShape(positions_, normals_);
        entry.weights = weights;
    }
    return entry.gpu;
}

float MeshCache::Reach::radiusAt(const std::vector<float>& weights) const {
    float r = radius;
    for (std::size_t i = 0; i < shapes.size() && i < weights.size(); ++i) {
        // Adds up the worst case, all shapes pushing the same way: radius 2 with a shape reaching
        // 0.5 at weight -50 gives 2.25.
        r += shapes[i] * std::abs(weights[i]) / 100.0f;
    }
    return r;
}

const MeshCache::Reach& MeshCache::reach(const std::shared_ptr<Mesh>& mesh) {
    auto it = reach_.find(mesh.get());
    if (it != reach_.end() && it->second.mesh.lock() == mesh &&
        it->second.positions == mesh->positions().data()) {
        return it->second.reach;
    }
    const Bounds& bounds = mesh->bounds();
    // Half the box's diagonal reaches its corners: extents (1, 2, 2) give radius 3.
    Reach r{bounds.center, glm::length(bounds.extents), {}};
    for (const BlendShape& shape : mesh->blendShapes()) {
        float farthest = 0;
        for (const Vec3& d : shape.deltaPositions) {
            farthest = std::max(farthest, glm::length(d));
        }
        r.shapes.push_back(farthest);
    }
    return reach_.insert_or_assign(mesh.get(), ReachEntry{mesh, mesh->positions().data(), r})
        .first->second.reach;
}

void MeshCache::collect() {
    std::erase_if(reach_, [](const auto& item) { return item.second.mesh.expired(); });
    std::erase_if(rigid_, [](const auto& item) { return item.second.mesh.expired(); });
    std::erase_if(skinned_, [](const auto& item) {
        return !item.second.renderer || item.second.mesh.expired();
    });
}

} // namespace brawn::frontend
