/*
 * Checks that the level label of the fight screen follows from the two stored upgrade values. Each
 * case stores its values or leaves the store empty, opens a fight and reads the label.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/fight/player_level_txt.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"

#include "fight_fixture.h"

namespace brawn {
namespace {

struct StoredUpgrades {
    // A 0 here leaves maxPower unstored as well.
    int maxStamina; // 0: nothing stored
    int maxPower;
    const char* shown;
};

class PlayerLevelTxtTest : public test::FightFixture,
                           public ::testing::WithParamInterface<StoredUpgrades> {};

// One level per upgrade of 20 on either stored value, from level 1 with none.
TEST_P(PlayerLevelTxtTest, ShowsOneLevelPerUpgrade) {
    const StoredUpgrades c = GetParam();
    // Stored before the fight opens, since the label is read without any further step.
    if (c.maxStamina > 0) {
        game.prefs().setInt(keys::MaxStamina, c.maxStamina);
        game.prefs().setInt(keys::MaxPower, c.maxPower);
    }
    openFight();
    SceneObject* label = game.scene().find("PlayerLevel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<Text>()->text(), c.shown);
    EXPECT_EQ(game.textsOf("PlayerLevel"), std::vector<std::string>{c.shown});
}

// Levels count from 100 on both values: 140 and 120 are 2 + 1 upgrades, so level 4. At 119 a step
// is not complete and adds nothing, and 80 takes one level off, down to 0.
INSTANTIATE_TEST_SUITE_P(Stored, PlayerLevelTxtTest,
                         ::testing::Values(StoredUpgrades{0, 0, "Lv.1"},
                                           StoredUpgrades{140, 120, "Lv.4"},
                                           StoredUpgrades{119, 100, "Lv.1"},
                                           StoredUpgrades{100, 80, "Lv.0"}));

} // namespace
} // namespace brawn
