#pragma once

#include <string>

namespace brawn {

class PreferenceStore;

// Every key of the preference store the game reads or writes, with its default. Keys of the
// per-character families append the character number in decimal.
namespace keys {
inline constexpr const char* Coins = "Coins"; // int, 100
inline constexpr int CoinsDefault = 100;
inline constexpr const char* Level = "Level";                 // int, 0: index into the fight levels
inline constexpr const char* LvlDisplay = "LvlDisplay";       // int, 1: the level shown
inline constexpr const char* Tries = "Tries";                 // int, 0
inline constexpr const char* Times = "Times";                 // int, 0: first-game marker
inline constexpr const char* Tutorial = "tutorial";           // int, 0: step reached
inline constexpr const char* MaxPower = "maxPower";           // int, 100
inline constexpr const char* MultiToRefill = "multiToRefill"; // float, 1.1
inline constexpr const char* MaxStamina = "maxStamina";       // int, 100
inline constexpr const char* IncStaminaAmount = "incStaminaAmount";     // float, 1.0
inline constexpr const char* UpgradePowerCoin = "upgradePowerCoin";     // int, 100
inline constexpr const char* UpgradeStaminaCoin = "upgradeStaminaCoin"; // int, 100
inline constexpr const char* CurrentPlayer = "CurrentPlayer";           // int, 0
inline constexpr const char* TattoIndex = "tattoIndex";                 // int, 0
inline constexpr const char* TrainingObjs = "trainingObjs";             // int, 0
inline constexpr const char* PunchMoneyReward = "punchMoneyReward";     // int, 20
inline constexpr const char* GameCounter = "gameCounter";               // int, 0
inline constexpr const char* HighCoins = "HighCoins";                   // int, 0
inline constexpr const char* IsSoundOn = "IsSoundOn";           // int, 0; 1 means sound is off
inline constexpr const char* IsVibrateOn = "IsVibrateOn";       // int, 0; 1 means vibration is off
inline constexpr const char* FrontOrBack = "frontOrBack";       // int, 1
inline constexpr const char* BlendShape = "blendShape";         // int, 0 (also + character)
inline constexpr const char* UnlockedPlayer = "UnlockedPlayer"; // int, 0 (+ character)

// "blendShape" followed by the character number: the muscle size of that character.
std::string blendShapeOf(int character);
// "UnlockedPlayer" followed by the character number: 1 when unlocked.
std::string unlockedPlayerOf(int character);
} // namespace keys

// The store of the running game.
PreferenceStore& prefs();

} // namespace brawn
