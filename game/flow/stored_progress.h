#pragma once

#include <string>
#include <string_view>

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

// Reads for values that a damaged or edited store could hold but normal play never writes,
// where they would crash, lock or overflow the game: each such value is replaced, with one
// warning, and the game plays on. What is stored is left as it is until play writes it again.

// An index into a list of `count` entries; anything outside it reads as `defaultValue`.
int storedIndex(std::string_view key, int defaultValue, int count);
// A whole amount that play keeps within [lowest, highest]; values outside are clamped.
int storedAmount(std::string_view key, int defaultValue, int lowest, int highest);
// A factor that play keeps positive: zero, negative or not a number reads as `defaultValue`,
// more than `highest` as `highest`.
float storedFactor(std::string_view key, float defaultValue, float highest);

// The largest fighter maximum or price that a store may hold: far beyond what play reaches,
// and far enough below the end of the range that the fight's sums of them cannot overflow.
inline constexpr int storedAmountCap = 1'000'000'000;

} // namespace brawn
