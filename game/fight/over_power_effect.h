#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Material;
class ParticleEffect;
class PlayerScript;
class SkinnedMeshRenderer;
class Texture;

// The fighter's over-power look, put on by the over-power button: the listed bodies swell to
// full (blend shape 0, held every frame), the shirt takes its glowing textures, a burst plays
// and the power bar is filled to 100. The look stays until the scene reloads. Sits on the
// fighter's object.
class OverPowerEffect : public Component {
public:
    Ref<PlayerScript> playerMain;
    std::vector<Ref<SkinnedMeshRenderer>> overPowerMaterials;
    // Shared by every object that wears the shirt, so they all change together.
    std::shared_ptr<Material> shirtMat;
    std::shared_ptr<Texture> normalShirt;
    std::shared_ptr<Texture> normalShirtNor;
    std::shared_ptr<Texture> powerShirt;
    std::shared_ptr<Texture> powerShirtNor;
    Ref<ParticleEffect> overPowerPart;
    // The swell weight held on the bodies every frame, 0 to 100.
    float points = 0.0f;

    // Bound to the over-power button.
    void OverPowerButton();

protected:
    void onFirstFrame() override;
    void onFrame() override;

private:
    void ChangeBlend(float refPoint);
    void ChangeBlendShape();
    void ChangeMatTexture();
    void SetDefaultTexture();
    void setShirt(const std::shared_ptr<Texture>& colour, const std::shared_ptr<Texture>& normal);
};

} // namespace brawn
