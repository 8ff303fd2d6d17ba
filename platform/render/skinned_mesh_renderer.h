#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/renderer.h"

namespace brawn {

// Draws a mesh deformed by its blend shapes (muscles, dents, faces) with its materials (see
// Renderer). Each blend shape of the mesh has a weight, 0 to 100 by convention (100 is the full
// shape); weights are not clamped, so a value past 100 exaggerates the shape as engines allow.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh,
                                 std::shared_ptr<Material> material = {});

    // The number of blend shapes of the mesh; 0 without a mesh.
    int blendShapeCount() const;
    // An index outside 0 .. blendShapeCount() - 1 raises std::out_of_range.
    void setBlendShapeWeight(int index, float weight);
    float blendShapeWeight(int index) const;
    // The weights by shape index, for the front-end; shapes past the end weigh 0.
    const std::vector<float>& blendShapeWeights() const { return weights_; }

    // The mesh's positions under the current weights, written into `out` (empty without a
    // mesh); the front-end draws these.
    void deformedPositions(std::vector<Vec3>& out) const;
    void deformedNormals(std::vector<Vec3>& out) const;

protected:
    // A new mesh starts with every weight at 0.
    void onMeshChanged() override;

private:
    void checkIndex(int index) const;

    std::vector<float> weights_;
};

} // namespace brawn
