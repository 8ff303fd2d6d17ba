#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "frontend/render/gpu_mesh.h"
#include "platform/core/ref.h"

namespace brawn {
class Mesh;
class SkinnedMeshRenderer;
} // namespace brawn

namespace brawn::frontend {

// The GL copies of the meshes the scene draws. A rigid mesh is uploaded once and shared by
// every renderer showing it; a blend-shaped mesh gets a copy per renderer, deformed on the CPU
// and streamed again only when that renderer's weights change. Copies of meshes and renderers
// that are gone are freed at collect().
class MeshCache {
public:
    // A sphere in the mesh's own space that holds it at rest, and how far each of its blend
    // shapes moves a vertex at most at full weight.
    struct Reach {
        Vec3 centre{0};
        float radius = 0;
        std::vector<float> shapes;

        // The radius with the shapes at `weights` (100 is full).
        float radiusAt(const std::vector<float>& weights) const;
    };

    const GpuMesh& rigid(const std::shared_ptr<Mesh>& mesh);
    const GpuMesh& skinned(const SkinnedMeshRenderer& renderer);
    const Reach& reach(const std::shared_ptr<Mesh>& mesh);
    // Frees what belongs to meshes and renderers that no longer exist.
    void collect();

private:
    struct RigidEntry {
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
    };
    struct SkinnedEntry {
        Ref<const SkinnedMeshRenderer> renderer;
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
        std::vector<float> weights;
    };

    struct ReachEntry {
        std::weak_ptr<const Mesh> mesh;
        const void* positions;
        Reach reach;
    };

    std::unordered_map<const Mesh*, RigidEntry> rigid_;
    std::unordered_map<const Mesh*, ReachEntry> reach_;
    std::unordered_map<const SkinnedMeshRenderer*, SkinnedEntry> skinned_;
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
};

} // namespace brawn::frontend
