#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Button;
class ParticleEffect;
class RawImage;
class SceneObject;
class Text;
class Texture;

// The look of one upgrade button: its level and price labels, its state pictures and its
// sparkle. Scene events drive it; no code calls it.
class UpgradeBtnProperties : public Component {
public:
    Ref<RawImage> imgBtn;
    Ref<Button> btn;
    Ref<Text> levelTxt;
    Ref<Text> coinTxt;
    // One picture per button state, shown on imgBtn.
    std::vector<std::shared_ptr<Texture>> stateSprites;
    Ref<SceneObject> coinParentObject;
    Ref<ParticleEffect> myBtnParticle;

    void SetLevelTxtValue(const std::string& value);
    void SetCoinTxtValue(const std::string& value);
    void PlayMyParticles();
    // A state without a picture raises std::out_of_range.
    void SetStateCoinValue(int state);
};

} // namespace brawn
