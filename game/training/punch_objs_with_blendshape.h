#pragma once

#include <memory>

#include "game/training/punch_target.h"

namespace brawn {

class Material;
class SkinnedMeshRenderer;

// A training target of one deformable mesh: each counted hit adds 5 to the damage, which is
// also the weight of the mesh's blend shape 0 (the dent), and the mesh takes its damaged
// material once the damage passes half of `maxBland`. From break stage 1 on, the hit that
// brings the damage to `maxBland` breaks it; the dent then springs back.
class PunchObjsWithBlendshape : public PunchTarget {
public:
    // Damage of one counted hit, on the blend shape's 0 to 100 scale.
    static constexpr int damagePerHit = 5;

    Ref<SkinnedMeshRenderer> rendererForBlandshape;
    std::shared_ptr<Material> damaged;
    std::shared_ptr<Material> nonDamaged;

protected:
    void BreakCheck() override;

private:
    void ChangeMaterial();
};

} // namespace brawn
