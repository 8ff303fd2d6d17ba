#pragma once

namespace brawn {
class PreferenceStore;
}

namespace brawn::app {

// The upgrades a player owns: how many Stamina and how many Power purchases.
struct Loadout {
    int stamina = 0;
    int power = 0;

    // What the purchases cost together: each one 100 coins more than the one before.
    int coins() const;
    int upgrades() const { return stamina + power; }

    // Stores the fighter values and the next prices as the purchases would have left them.
    void store(PreferenceStore& prefs) const;

    friend bool operator==(const Loadout&, const Loadout&) = default;
};

// The upgrade paths the tool compares.
enum class UpgradePath { Stamina, Power, Both };

// The first `upgrades` purchases along a path; `Both` alternates, Stamina first.
Loadout loadoutOf(UpgradePath path, int upgrades);
const char* pathName(UpgradePath path);

} // namespace brawn::app
