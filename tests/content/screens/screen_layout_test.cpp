/*
 * Plays the game from screen to screen and, at each stop, takes a snapshot of the interface and
 * runs the layout rule over it. The walk is repeated under three conditions, which add the offline
 * notice and then the storage notice to what must fit. Scripted taps, direct clicks and forced
 * state bring up screens that would otherwise be slow or rare. A second fixture works the other
 * way round: it spoils a layout on purpose and expects the rule to name the two elements involved.
 * Both fixtures need the screens' text measure and skip their tests without it.
 */
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/script.h"
#include "app/runner/script_player.h"
#include "app/runner/ui_trace.h"
#include "content/areas/tattoo_catalogue.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/training/training_objects.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/web_requests.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/ui_snapshot.h"
#include "platform/ui/ui_system.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

// Each fault goes on a line of its own beneath the screen's name; an empty list gives an empty
// string.
std::string describe(const std::vector<LayoutFault>& faults) {
    std::ostringstream out;
    for (const LayoutFault& f : faults) {
        out << "\n  " << f.detail;
    }
    return out.str();
}

// A store on a disk that takes no writes: the game keeps every value and says so.
class UnsavableStore final : public PreferenceStore {
protected:
    int readInt(std::string_view key, int defaultValue) const override {
        const auto it = values_.find(key);
        return it != values_.end() ? static_cast<int>(it->second) : defaultValue;
    }
    float readFloat(std::string_view key, float defaultValue) const override {
        const auto it = values_.find(key);
        return it != values_.end() ? it->second : defaultValue;
    }
    bool contains(std::string_view key) const override { return values_.contains(key); }
    void writeInt(std::string_view key, int value) override {
        values_[std::string(key)] = static_cast<float>(value);
    }
    void writeFloat(std::string_view key, float value) override {
        values_[std::string(key)] = value;
    }
    // Reads give back what was written, so play goes on as usual; this answer alone marks the
    // progress as unsaved.
    bool saving() const override { return false; }

private:
    // The transparent comparison lets a string_view be looked up without building a string for
    // each read.
    std::map<std::string, float, std::less<>> values_;
};

// What the screens must make room for besides themselves.
enum class Conditions { Online, Offline, OfflineAndUnsaved };

// The real game walked through every screen, online, offline, and offline with progress that
// cannot be saved, with the layout rule checked on each.
class ScreenLayoutTest : public ::testing::TestWithParam<Conditions> {
protected:
    // A skip returns from here with no game made, and the test body is then not run.
    void SetUp() override {
        measure = app::screenTextMeasure();
        if (!measure) {
            GTEST_SKIP() << "the screens' typeface is not available to measure labels";
        }
        Settings settings;
        // A probe address, so the game checks its connection; the test answers the probes.
        settings.probeAddress = "https://probe.test/";
        // The store is handed over at construction, so the choice has to be made before the game
        // exists.
        if (unsaved()) {
            game =
                std::make_unique<test::GameHarness>(std::make_unique<UnsavableStore>(), settings);
        } else {
            game = std::make_unique<test::GameHarness>(settings);
        }
        if (offline()) {
            // Set before any frame runs, so that the first probe already fails. The cast to a
            // reference throws if the game has other web requests than the scripted ones.
            dynamic_cast<ScriptedWebRequests&>(game->engine().web())
                .setResult({false, 0, "could not resolve host"});
        }
    }

    bool offline() const { return GetParam() != Conditions::Online; }
    bool unsaved() const { return GetParam() == Conditions::OfflineAndUnsaved; }

    // Labels are measured with the screens' own typeface, so a text too long for its place shows
    // up as it would for a player.
    std::vector<LayoutFault> faults() {
        return checkLayout(takeUiSnapshot(game->engine().ui(), measure.get()));
    }
    // Only expectations are used here, so one bad screen is reported and the walk still reaches
    // the rest.
    void check(const std::string& screen) {
        SCOPED_TRACE(screen);
        if (unsaved() && !shown("StorageNotice")) {
            // It shows once a launch, on whichever screen is up when saving first fails: here it
            // is shown on each.
            game->scene().findAny("StorageNotice")->setActive(true);
        }
        const auto found = faults();
        EXPECT_TRUE(found.empty()) << screen << ":" << describe(found);
        if (offline()) {
            EXPECT_TRUE(shown("NoInternetDialog")) << "the offline notice is part of every screen";
        }
        if (unsaved()) {
            EXPECT_TRUE(shown("StorageNotice")) << "and so is the storage notice";
        }
    }
    // The commands run at a fixed 60 frames a second, and the call returns once they have all been
    // played. A script that does not parse fails the test before any of it is played.
    void play(const std::string& script) {
        auto parsed = app::parseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<app::ScriptCommand>>(parsed));
        app::ScriptPlayer(game->engine(), std::get<std::vector<app::ScriptCommand>>(parsed),
                          1.0 / 60)
            .play();
    }
    bool shown(const std::string& name) { return game->scene().find(name) != nullptr; }
    // Running out of time fails the test but leaves only this helper, so the caller carries on
    // with its next line.
    void until(const std::string& name, double seconds) {
        ASSERT_TRUE(game->runUntil([&] { return shown(name); }, seconds)) << name;
    }

    std::unique_ptr<test::GameHarness> game;
    std::unique_ptr<TextMeasure> measure;
};

TEST_P(ScreenLayoutTest, Training) {
    game->run(1.5);
    check("training");
    // The retry button belongs to the offline notice, so this stop exists only in the two offline
    // conditions.
    if (offline()) {
        ASSERT_TRUE(shown("NoInternetBg"));
        game->click("RetryConnection");
        game->frames(2);
        ASSERT_TRUE(shown("CheckingConnection"));
        check("training, checking the connection");
    }
    // Hits in quick succession, each with its coin pop-up.
    for (int i = 0; i < 12; ++i) {
        // The wait is short so that earlier pop-ups can still be up when the next one appears, and
        // the layout is checked after each of the 12 taps.
        play("tap\nwait 0.12\n");
        check("training, tap " + std::to_string(i + 1));
    }
    game->scene().findFirst<TrainingObjects>()->setNextObject();
    until("UnlockedCanvas", 3.0);
    game->run(1.2);
    check("training, the next target announced");
    game->click("UnlockedOk");

    // Enough for Character1 at 1000 but not for Character2 at 2500, so the two buttons are seen in
    // different states.
    UiManager::TotalCoins(1200);
    game->frames(2);
    check("training, a character affordable");
    play("click Character1\n");
    until("CharacterYesNo", 1.0);
    check("the unlock question");
    // Turning the offer down keeps the coins, which the power upgrade further on needs.
    game->click("CharacterNo");
    game->frames(2);

    game->click("Settings");
    game->frames(2);
    check("settings");
    game->click("CloseSettings");
    game->frames(2);

    game->click("PowerUpgrade");
    game->run(2.5);
    ASSERT_TRUE(shown("MuscleUpUi"));
    check("muscle-up");
}

// The largest values the game can hold still fit their labels: the coin total, the prices and
// the upgrades' values, each near the top of its range.
TEST_P(ScreenLayoutTest, BigNumbers) {
    // The game opens once on ordinary values; the large ones are stored after that and picked up
    // by the reload below.
    game->frames(1);
    // Five figures are shown exact: the widest total.
    game->prefs().setInt(keys::Coins, 88'888);
    game->prefs().setInt(keys::UpgradePowerCoin, 1'987'654'300);
    game->prefs().setInt(keys::UpgradeStaminaCoin, 9'876'500);
    game->prefs().setInt(keys::MaxPower, storedAmountCap);
    game->prefs().setInt(keys::MaxStamina, 98'760);
    game->prefs().setInt(keys::PunchMoneyReward, 123'456'789);
    // Read as training opens.
    LevelManager::moveToTraining = true;
    game->scene().requestReload();
    game->run(1.5);
    check("training, the largest amounts");
    play("tap\nwait 0.2\n");
    check("training, a big reward per hit");
    play("click Character1\n");
    until("CharacterYesNo", 1.0);
    check("the unlock question, rich");
    game->click("CharacterNo");
    // The total goes to the top of the int range only now, after the five-figure total has been
    // checked.
    UiManager::TotalCoins(std::numeric_limits<int>::max());
    game->frames(2);
    game->click("Fight");
    // The third load is the fight: the first was the launch and the second the reload requested
    // above.
    ASSERT_TRUE(game->runUntil([&] { return game->loads().size() == 3; }, 12.0));
    game->run(4.0);
    check("fight, the strongest fighter");
}

TEST_P(ScreenLayoutTest, FightAndWin) {
    // Both values are stored before the first frame, so the game opens on that level.
    game->prefs().setInt(keys::LvlDisplay, 3); // the first level that offers over-power
    game->prefs().setInt(keys::Level, 2);
    game->run(1.2);
    game->click("Fight");
    // Short enough to land within the countdown; the wait after the check lasts until play has
    // begun.
    game->run(0.8);
    check("fight countdown");
    ASSERT_TRUE(game->runUntil([] { return UiManager::IsPlaying(); }, 5.0));
    // Each tap scores 16, so two leave the fight open for the screens that follow.
    play("tap 2 every 0.1\n");
    check("fight");
    // The hint a player who stops tapping gets, shown here without the long wait for it.
    SceneObject& hint = *game->scene().findAny("IdleHint");
    hint.setActive(true);
    game->frames(1);
    check("fight, the idle hint");
    // Hidden again by hand, since it was also shown by hand, so it does not count in the
    // over-power check.
    hint.setActive(false);
    game->click("OverPowerButton");
    play("tap 1 every 0.1\n");
    ASSERT_TRUE(shown("OverPowerOpen"));
    check("over-power");
    // At most 20 rounds of 10 taps, so a fight that cannot be won ends the loop instead of hanging
    // the test. The wait in each round gives the win screen time to appear before the next look.
    for (int i = 0; i < 20 && !shown("WinCanvas"); ++i) {
        play("tap 10 every 0.08\nwait 1\n");
    }
    until("WinCanvas", 5.0);
    game->run(1.0);
    check("win");
}

// Nobody taps after the fight starts, so the player loses; the 30 seconds cover the countdown and
// the whole fight.
TEST_P(ScreenLayoutTest, FightAndLoss) {
    game->run(1.2);
    game->click("Fight");
    until("LossCanvas", 30.0);
    game->run(1.0);
    check("loss");
}

TEST_P(ScreenLayoutTest, Tattoo) {
    game->run(1.2);
    game->click("Tattoo");
    until("DrawCanvas", 8.0);
    game->run(0.5);
    check("tattoo drawing");
    EXPECT_FALSE(shown("LevelText")) << "the training caption is off in the shop";
    // Each tattoo's name beside the picture and the turn button.
    const std::vector<content::TattooDesign>& designs = content::tattooDesigns();
    // One name is already up when the pad opens, and it has to be found first so that it can be
    // hidden.
    SceneObject* shownName = nullptr;
    for (const content::TattooDesign& design : designs) {
        if (SceneObject* name = game->scene().find("TattooName" + design.name)) {
            shownName = name;
        }
    }
    ASSERT_NE(shownName, nullptr);
    for (const content::TattooDesign& design : designs) {
        // The hidden names are reached with findAny, as find passes over inactive objects. Each is
        // swapped for the one before, so two names never stand in the same place during a check.
        SceneObject& name = *game->scene().findAny("TattooName" + design.name);
        shownName->setActive(false);
        name.setActive(true);
        shownName = &name;
        game->frames(1);
        check("tattoo drawing, " + design.name);
    }
    // Heart is turned down and Star is taken, so one visit shows both answers of the pad.
    play("draw Heart\nclick TattooDone\n");
    ASSERT_TRUE(shown("TattooRefused"));
    check("tattoo refused");
    // The refused strokes are wiped first; otherwise the star would be drawn on top of the heart.
    game->click("ClearDrawing");
    play("draw Star\nclick TattooDone\n");
    ASSERT_TRUE(shown("TattooAccepted"));
    check("tattoo accepted");
    game->click("ApplyTattoo");
    until("ApplyTattooUi", 3.0);
    check("tattoo on its way");
    // The notice leaving the screen marks the moment the machine starts its work.
    ASSERT_TRUE(game->runUntil([&] { return !shown("ApplyTattooUi"); }, 6.0));
    check("tattoo machine at work");
    EXPECT_FALSE(shown("LevelText")) << "nor is it on while the machine works";
    // The pad and the machine belong to the scene of the launch, so the second load is the tattoo
    // area.
    ASSERT_TRUE(game->runUntil([&] { return game->loads().size() == 2; }, 12.0));
    game->run(1.0);
    check("tattoo area");
    game->click("LookAtTattoo");
    game->run(0.8);
    check("tattoo close up");
}

// The names go into the test names, where only letters, digits and underscores are allowed and no
// two may be alike.
INSTANTIATE_TEST_SUITE_P(Conditions, ScreenLayoutTest,
                         ::testing::Values(Conditions::Online, Conditions::Offline,
                                           Conditions::OfflineAndUnsaved),
                         [](const auto& info) -> std::string {
                             switch (info.param) {
                             case Conditions::Online:
                                 return "Online";
                             case Conditions::Offline:
                                 return "Offline";
                             case Conditions::OfflineAndUnsaved:
                                 // The last case leaves the switch for the return below, which
                                 // also gives the function a result on every path.
                                 break;
                             }
                             return "OfflineAndUnsaved";
                         });

// The rule at work on the real game: a fault made on purpose is found and named.
class ScreenLayoutRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        measure = app::screenTextMeasure();
        if (!measure) {
            GTEST_SKIP() << "the screens' typeface is not available to measure labels";
        }
    }
    // A fault of that kind between the two elements, named either way round.
    void expectNamed(LayoutFault::Kind kind, const std::string& a, const std::string& b) {
        // The snapshot is taken from the state as it stands, so a test must run a frame itself if
        // its change needs one.
        const auto faults = checkLayout(takeUiSnapshot(game.engine().ui(), measure.get()));
        const bool named = std::any_of(faults.begin(), faults.end(), [&](const LayoutFault& f) {
            // The rule may list the pair in either order, so both are accepted, but the kind must
            // match as well.
            const bool pair = (f.element == a && f.other == b) || (f.element == b && f.other == a);
            return f.kind == kind && pair;
        });
        // On failure the faults that were found are printed, which tells a wrong name from no
        // fault at all.
        EXPECT_TRUE(named) << describe(faults);
    }

    test::GameHarness game;
    std::unique_ptr<TextMeasure> measure;
};

TEST_F(ScreenLayoutRuleTest, ALabelMovedOverAnotherIsNamedWithIt) {
    game.run(1.5);
    RectTransform& caption = *game.scene().find("LevelText")->getComponent<RectTransform>();
    const RectTransform& coins = *game.scene().find("CoinText")->getComponent<RectTransform>();
    // An anchored position counts from the anchors, so both are copied to bring the caption onto
    // the coins.
    caption.setAnchors(coins.anchorMin(), coins.anchorMax());
    caption.setAnchoredPosition(coins.anchoredPosition());
    expectNamed(LayoutFault::Kind::Overlap, "LevelText", "CoinText");
}

TEST_F(ScreenLayoutRuleTest, TheTrainingCaptionLeftOnUnderTheDrawingPadIsAGhost) {
    game.run(1.2);
    game.click("Tattoo");
    ASSERT_TRUE(game.runUntil([&] { return game.scene().find("DrawCanvas") != nullptr; }, 8.0));
    // Opening the pad turned the training canvas off; switching it back on puts the caption
    // beneath the pad again.
    game.scene().findAny("HomeCanvas")->setActive(true);
    game.frames(1);
    expectNamed(LayoutFault::Kind::ShowsThrough, "LevelText", "DrawingPad");
}

} // namespace
} // namespace brawn
