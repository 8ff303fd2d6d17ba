#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace brawn {

class Button;
class LevelManager;
class UpgradeSystem;

// Greys out the Power or the Stamina upgrade button while its price is above the coin total.
// Which price counts follows the button object's name: "Power" or "PowerUpgrade" for Power,
// "Stamina" or "StaminaUpgrade" for Stamina; any other name leaves the button alone.
class EnableButton : public Component {
public:
    Ref<LevelManager> level;
    Ref<UpgradeSystem> upgrade;
    Ref<Button> thisButton;
    // The coin total last seen.
    int currentCoin = 0;

    // Interactable and fully shown when the coins reach the price, else locked and faded.
    void EnableOrDisable();

protected:
    void onFirstFrame() override;
    void onFrame() override;
};

} // namespace brawn
