#include <gtest/gtest.h>

#include "app/balance/loadout.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/preference_store.h"

#include "support/game/game_harness.h"

namespace brawn::app {
namespace {

struct CoinsCase {
    Loadout loadout;
    int coins;
};

class LoadoutCoinsTest : public ::testing::TestWithParam<CoinsCase> {};

// Every purchase costs 100 more than the one before of its kind.
TEST_P(LoadoutCoinsTest, AddsThePricesOfEachKind) {
    EXPECT_EQ(GetParam().loadout.coins(), GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Loadouts, LoadoutCoinsTest,
                         ::testing::Values(CoinsCase{{0, 0}, 0}, CoinsCase{{1, 0}, 100},
                                           CoinsCase{{0, 3}, 600}, CoinsCase{{2, 2}, 600},
                                           CoinsCase{{11, 0}, 6600}));

TEST(LoadoutTest, BothAlternatesStartingWithStamina) {
    EXPECT_EQ(loadoutOf(UpgradePath::Both, 0), (Loadout{0, 0}));
    EXPECT_EQ(loadoutOf(UpgradePath::Both, 1), (Loadout{1, 0}));
    EXPECT_EQ(loadoutOf(UpgradePath::Both, 4), (Loadout{2, 2}));
    EXPECT_EQ(loadoutOf(UpgradePath::Both, 5), (Loadout{3, 2}));
    EXPECT_EQ(loadoutOf(UpgradePath::Stamina, 5), (Loadout{5, 0}));
    EXPECT_EQ(loadoutOf(UpgradePath::Power, 5), (Loadout{0, 5}));
}

// What the tool stores for a loadout is what buying it in the game stores, so its fights are a
// player's.
TEST(LoadoutTest, StoresWhatBuyingItInTheGameStores) {
    const Loadout bought{4, 3};
    test::GameHarness game;
    game.frames(2);
    UiManager::TotalCoins(bought.coins());
    for (int i = 0; i < bought.stamina; ++i) {
        game.click("StaminaUpgrade");
    }
    for (int i = 0; i < bought.power; ++i) {
        // A muscle-up shot after a Power purchase takes the button away for a while.
        ASSERT_TRUE(game.runUntil([&] { return game.scene().find("PowerUpgrade"); }, 10.0));
        game.click("PowerUpgrade");
    }
    EXPECT_EQ(UiManager::TotalCoins(), 0) << "the prices are the game's";
    MemoryPreferenceStore stored;
    bought.store(stored);
    PreferenceStore& played = game.prefs();
    for (const char* key :
         {keys::MaxStamina, keys::MaxPower, keys::UpgradeStaminaCoin, keys::UpgradePowerCoin}) {
        EXPECT_EQ(stored.getInt(key, -1), played.getInt(key, -2)) << key;
    }
    for (const char* key : {keys::IncStaminaAmount, keys::MultiToRefill}) {
        EXPECT_EQ(stored.getFloat(key, -1), played.getFloat(key, -2)) << key;
    }
}

} // namespace
} // namespace brawn::app
