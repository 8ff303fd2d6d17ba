/*
 * Passes texts to the button's labels, plays its particles and swaps its picture by state number,
 * keeping no record of the current state.
 */
#include "game/upgrades/upgrade_btn_properties.h"

#include <stdexcept>

#include "platform/render/particle_effect.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace brawn {

void UpgradeBtnProperties::SetLevelTxtValue(const std::string& value) {
    levelTxt->setText(value);
}

void UpgradeBtnProperties::SetCoinTxtValue(const std::string& value) {
    coinTxt->setText(value);
}

void UpgradeBtnProperties::PlayMyParticles() {
    myBtnParticle->play();
}

void UpgradeBtnProperties::SetStateCoinValue(int state) {
    // Three pictures allow states 0 to 2. The sign is tested before the cast, which would turn -1
    // into a huge index.
    if (state < 0 || static_cast<std::size_t>(state) >= stateSprites.size()) {
        throw std::out_of_range("no picture for upgrade button state " + std::to_string(state));
    }
    imgBtn->setTexture(stateSprites[static_cast<std::size_t>(state)]);
}

} // namespace brawn
