#include "app/balance/loadout.h"

#include "game/flow/stored_progress.h"
#include "platform/prefs/preference_store.h"

namespace brawn::app {

namespace {
// The Upgrade system's rules: a first price of 100 and 100 more for every purchase; each
// Stamina purchase adds 20 to the tank and 0.1 to the refill step, each Power purchase 20 to
// the power bar and 0.01 to the drain factor.
constexpr int firstPrice = 100;
constexpr int priceStep = 100;

int priceOf(int purchases) {
    return purchases * firstPrice + priceStep * purchases * (purchases - 1) / 2;
}
} // namespace

int Loadout::coins() const {
    return priceOf(stamina) + priceOf(power);
}

void Loadout::store(PreferenceStore& prefs) const {
    // The game adds its steps one purchase at a time; so does this, to store the same floats.
    float incStamina = 1.0f;
    for (int i = 0; i < stamina; ++i) {
        incStamina += 0.1f;
    }
    float multiToRefill = 1.1f;
    for (int i = 0; i < power; ++i) {
        multiToRefill += 0.01f;
    }
    prefs.setInt(keys::MaxStamina, 100 + 20 * stamina);
    prefs.setFloat(keys::IncStaminaAmount, incStamina);
    prefs.setInt(keys::UpgradeStaminaCoin, firstPrice + priceStep * stamina);
    prefs.setInt(keys::MaxPower, 100 + 20 * power);
    prefs.setFloat(keys::MultiToRefill, multiToRefill);
    prefs.setInt(keys::UpgradePowerCoin, firstPrice + priceStep * power);
}

Loadout loadoutOf(UpgradePath path, int upgrades) {
    switch (path) {
    case UpgradePath::Stamina:
        return {upgrades, 0};
    case UpgradePath::Power:
        return {0, upgrades};
    case UpgradePath::Both:
        return {(upgrades + 1) / 2, upgrades / 2};
    }
    return {};
}

const char* pathName(UpgradePath path) {
    switch (path) {
    case UpgradePath::Stamina:
        return "stamina";
    case UpgradePath::Power:
        return "power";
    case UpgradePath::Both:
        return "both";
    }
    return "";
}

} // namespace brawn::app
