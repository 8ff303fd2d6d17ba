#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {
class Material;
class SkinnedMeshRenderer;
} // namespace brawn

namespace brawn::content {

// Keeps a character's other parts in step with its torso, the one body the game works on: the
// muscle size (blend shape 0) the upgrades give it reaches every part that bulks, and the tint
// (tired, back to normal) the fight puts on its material reaches the rest of the skin. Runs
// after the frame's updates, so the parts show this frame's values.
class BodyFollower final : public Component {
public:
    Ref<SkinnedMeshRenderer> torso;
    // Parts whose blend shape 0 follows the torso's.
    std::vector<Ref<SkinnedMeshRenderer>> muscles;
    // The material the other skin parts share; it takes the torso material's colour, so the
    // tint reaches the skin and nothing else.
    std::shared_ptr<Material> skin;

protected:
    void onAfterFrame() override;
};

} // namespace brawn::content
