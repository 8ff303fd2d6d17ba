/*
 * Keeps an upgrade button in step with the coins by comparing the total with one of
 * UpgradeSystem's static prices. The first frame sets the state, and later frames redo it only
 * when the total differs from the one last seen. A purchase changes coins and price in the same
 * call, so watching the coins covers both.
 */
#include "game/upgrades/enable_button.h"

#include <optional>

#include "game/flow/level_manager.h"
#include "game/flow/ui_manager.h"
#include "game/upgrades/upgrade_system.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace brawn {

namespace {
constexpr float shortAlpha = 0.5f;

// Our scene names the buttons "PowerUpgrade" and "StaminaUpgrade" so scripts can press them.
std::optional<int> priceFor(const std::string& name) {
    if (name == "Power" || name == "PowerUpgrade") {
        return UpgradeSystem::upgradePowerCoin;
    }
    if (name == "Stamina" || name == "StaminaUpgrade") {
        return UpgradeSystem::upgradeStaminaCoin;
    }
    return std::nullopt;
}
} // namespace

void EnableButton::onFirstFrame() {
    level = LevelManager::Instance;
    if (level) {
        upgrade = level->getComponent<UpgradeSystem>();
    }
    thisButton = getComponent<Button>();
    currentCoin = UiManager::TotalCoins();
    EnableOrDisable();
}

void EnableButton::onFrame() {
    const int coins = UiManager::TotalCoins();
    if (coins != currentCoin) {
        currentCoin = coins;
        EnableOrDisable();
    }
}

void EnableButton::EnableOrDisable() {
    const std::optional<int> price = priceFor(object().name());
    if (!price) {
        return;
    }
    // With a price of 300, exactly 300 coins unlock the button and 299 fade it to half.
    const bool affordable = UiManager::TotalCoins() >= *price;
    thisButton->setInteractable(affordable);
    if (CanvasGroup* group = getComponent<CanvasGroup>()) {
        group->setAlpha(affordable ? 1.0f : shortAlpha);
    }
}

} // namespace brawn
