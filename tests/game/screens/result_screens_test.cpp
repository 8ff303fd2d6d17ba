/*
 * Checks what follows a decided fight: the win and loss screens, the step to the next level, the
 * coins paid and shown, and the persistent play button's silence once play has begun. Some tests
 * force a result through UiManager, which pays no coins; those built on DecidedFightTest set the
 * fighter's points and let the fight end itself, which saves the reward and the next level
 * together. Both ways then wait for the result screen. Level index, displayed level, tries and
 * coins live in the preference store, so they carry over reloads and relaunches.
 */
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "game/fight/animation_states_holder.h"
#include "game/fight/player_script.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/screens/game_over_canvas.h"
#include "game/screens/persistent_canvas.h"
#include "game/screens/play_canvas.h"
#include "game/screens/success_canvas.h"
#include "game/services/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/core/trace.h"
#include "platform/engine/engine.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

using test::GameHarness;
using Strings = std::vector<std::string>;

class ResultScreensTest : public ::testing::Test {
protected:
    GameHarness game;

    UiManager& ui() { return *UiManager::Instance; }
    PreferenceStore& store() { return game.prefs(); }
    std::string area() { return LevelManager::Instance->ThisLevel->name(); }
    // The default of -1 is no valid index, so -1 means that the key was not written at all.
    int levelIndex() { return store().getInt(keys::Level, -1); }
    int levelDisplay() { return store().getInt(keys::LvlDisplay, -1); }

    // From training into the fight level at the stored index, up to the end of its countdown.
    void playFight() {
        game.frames(2);
        game.click("Fight");
        game.run(0.1);
        ASSERT_EQ(area().rfind("LEVEL_", 0), 0u);
        ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 5.0));
    }
    // Forces the result and waits for its screen.
    void finish(GameState result) {
        // Skips the fighter's own result sequence, so the level moves on only when the win screen
        // opens, and no coins are added.
        ui().StateOfGame(result);
        waitForScreen(result == GameState::Win);
    }
    void waitForScreen(bool won) {
        ASSERT_TRUE(game.runUntil(
            [&] {
                // Looked up at each poll, so the check follows the current manager.
                const auto& screens = UiManager::Instance->allCanvas;
                return won ? screens.success->object().activeSelf()
                           : screens.gameOver->object().activeSelf();
            },
            5.0));
    }
    static std::string fighterState(const AnimationStatesHolder& fighter) {
        return std::string(fighter.MainAnimator->currentStateName(0));
    }
};

TEST_F(ResultScreensTest, AWinShowsTheRewardAdvancesTheLevelAndContinueReloadsIntoTraining) {
    // A count above zero, so that the reset to 0 can be seen.
    store().setInt(keys::Tries, 3);
    playFight();
    const int coinsBefore = UiManager::TotalCoins();
    finish(GameState::Win);

    SuccessCanvas& win = *ui().allCanvas.success;
    EXPECT_EQ(win.countAdding->text(), "100");
    // The store began without a level, which counts as display 1 and index 0; the win makes them 2
    // and 1.
    EXPECT_EQ(levelDisplay(), 2);
    EXPECT_EQ(levelIndex(), 1);
    EXPECT_EQ(store().getInt(keys::Tries, -1), 0);
    EXPECT_TRUE(LevelManager::moveToTraining);
    EXPECT_TRUE(AudioManager::Instance->lvlComplete->isPlaying());
    EXPECT_TRUE(win.celebrationParticle->isPlaying());
    // The animator needs a frame to enter the state that the screen asked for.
    game.frames(1);
    EXPECT_EQ(fighterState(*win.animPlayerWin), "Happy");
    // The screen pays nothing of its own: the 100 came with the win itself.
    EXPECT_EQ(UiManager::TotalCoins(), coinsBefore);

    game.clearRecords();
    game.click("Continue");
    // The button goes dead on the first press, while the reload is still pending.
    EXPECT_FALSE(win.originalBtn->interactable());
    game.run(0.1);
    EXPECT_EQ(game.loads(), Strings{"Training"});
    // Reloading must not advance the level a second time.
    EXPECT_EQ(levelDisplay(), 2);

    // The next fight is the level prepared by the win.
    game.click("Fight");
    game.run(0.1);
    EXPECT_EQ(area(), "LEVEL_02");
    EXPECT_TRUE(LevelManager::Instance->AllLevelPrefabs[1]->activeInHierarchy());
}

TEST_F(ResultScreensTest, AWinScreenWithoutItsRewardLabelLeavesTheLevelAlone) {
    playFight();
    // Without the label the screen skips its reward and level part, so neither key is written and
    // no move to training is asked for, but the sound still plays.
    ui().allCanvas.success->countAdding = nullptr;
    finish(GameState::Win);
    EXPECT_EQ(levelDisplay(), -1);
    EXPECT_EQ(levelIndex(), -1);
    EXPECT_FALSE(LevelManager::moveToTraining);
    EXPECT_TRUE(AudioManager::Instance->lvlComplete->isPlaying());
}

TEST_F(ResultScreensTest, RetryReplaysTheLevelAndHomeGoesToTraining) {
    store().setInt(keys::LvlDisplay, 4);
    // Index 3 belongs to displayed level 4, loaded as LEVEL_04.
    store().setInt(keys::Level, 3);
    playFight();
    const int coins = UiManager::TotalCoins();
    finish(GameState::Loss);
    EXPECT_TRUE(AudioManager::Instance->lvlFail->isPlaying());
    game.frames(1);
    EXPECT_EQ(fighterState(*ui().allCanvas.gameOver->animPlayerWin), "Sad");
    EXPECT_EQ(UiManager::TotalCoins(), coins);
    EXPECT_EQ(levelDisplay(), 4);

    game.clearRecords();
    game.click("Retry");
    game.run(0.1);
    EXPECT_EQ(game.loads(), Strings{"LEVEL_04"});
    EXPECT_TRUE(LevelManager::Instance->AllLevelPrefabs[3]->activeInHierarchy());

    // A retry starts with a countdown again, so play has to begin before the second loss is
    // forced.
    ASSERT_TRUE(game.runUntil([] { return UiManager::IsPlaying(); }, 5.0));
    finish(GameState::Loss);
    game.click("Home");
    game.run(0.1);
    // The records were last cleared before the retry, so both loads are listed.
    EXPECT_EQ(game.loads(), (Strings{"LEVEL_04", "Training"}));
    EXPECT_EQ(levelDisplay(), 4);
    EXPECT_EQ(levelIndex(), 3);
}

TEST_F(ResultScreensTest, TheLossScreenShowsItsAmountAndPaysNothing) {
    game.frames(2);
    GameOverCanvas& loss = *ui().allCanvas.gameOver;
    Text& label = game.scene().createObject("LossAmount", &loss.object()).addComponent<Text>();
    // The label is wired up here, and both it and the amount must be in place before the screen is
    // activated, since activation writes the text.
    loss.countAdding = label;
    loss.finalCoins = 250;
    const int coins = UiManager::TotalCoins();
    loss.object().setActive(true);
    EXPECT_EQ(label.text(), "250");
    EXPECT_EQ(UiManager::TotalCoins(), coins);
}

// The level list runs in order up to its last but one level, then every win draws a level
// at random that is never the one just played.
TEST_F(ResultScreensTest, LevelsAdvanceInOrderThenAtRandomWithoutRepeats) {
    game.frames(2);
    std::vector<Ref<SceneObject>>& levels = LevelManager::Instance->AllLevelPrefabs;
    // A short list reaches the random part quickly: indices 1 to 3 come in order, and index 4 can
    // come only from a draw.
    levels.resize(5);
    std::vector<int> indices;
    for (int win = 0; win < 3; ++win) {
        ui().IncrementLevel(LevelManager::LevelDisplay());
        indices.push_back(levelIndex());
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(levelDisplay(), 4);

    // Winning displayed level 4 (index 3) draws any other level, the last one included.
    std::set<int> fourthWin;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Each draw excludes the stored index, so it is put back to 3 every time; otherwise a
        // later attempt could draw 3 itself.
        store().setInt(keys::Level, 3);
        ui().IncrementLevel(4);
        EXPECT_EQ(levelDisplay(), 5);
        fourthWin.insert(levelIndex());
    }
    // Forty attempts make it very unlikely that one of the four possible levels is missed.
    EXPECT_EQ(fourthWin, (std::set<int>{0, 1, 2, 4}));
    // The attempts left a random index and display 5; the long run starts again from level 4.
    store().setInt(keys::Level, 3);
    store().setInt(keys::LvlDisplay, 4);

    std::set<int> drawn;
    for (int win = 0; win < 60; ++win) {
        // Read before the call, which overwrites both values.
        const int played = levelIndex();
        const int display = levelDisplay();
        ui().IncrementLevel(display);
        EXPECT_EQ(levelDisplay(), display + 1);
        EXPECT_NE(levelIndex(), played);
        EXPECT_GE(levelIndex(), 0);
        EXPECT_LT(levelIndex(), 5);
        drawn.insert(levelIndex());
    }
    // Over sixty wins each of the five levels turns up, so the ban on repeats shuts none out for
    // good.
    EXPECT_EQ(drawn.size(), 5u);
}

TEST_F(ResultScreensTest, WithOneLevelOrNoneAWinOnlyResetsTheTries) {
    game.frames(2);
    // With one level or none there is no different level to draw, so index and display must stay
    // as they are while the tries are still cleared.
    for (const std::size_t count : {1u, 0u}) {
        LevelManager::Instance->AllLevelPrefabs.resize(count);
        store().setInt(keys::LvlDisplay, 7);
        store().setInt(keys::Level, 0);
        store().setInt(keys::Tries, 2);
        ui().IncrementLevel(7);
        EXPECT_EQ(levelDisplay(), 7) << count << " levels";
        EXPECT_EQ(levelIndex(), 0) << count << " levels";
        EXPECT_EQ(store().getInt(keys::Tries, -1), 0) << count << " levels";
    }
}

TEST_F(ResultScreensTest, AwardCoinsAddsToTheRewardAndCountsTheLabelUp) {
    game.frames(2);
    SuccessCanvas& win = *ui().allCanvas.success;
    win.finalCoins = 40;
    const int coins = UiManager::TotalCoins();
    // The same draws as the award will make: a = 25, b in [275, 925), c in [b + 80, b + 620).
    Random draws = game.engine().random();
    // Drawn from a copy, so the engine's own generator does not move and the award gets the same
    // numbers. The order matters too, as the range of c hangs on b: b = 300 gives c in [380, 920).
    const int b = draws.range(275, 925);
    const int c = draws.range(b + 80, b + 620);

    ui().AwardCoins(0, 10, 2.5f);
    EXPECT_EQ(win.finalCoins, 40 + b + c);
    // The whole reward is paid, including the 40 it held before the award.
    EXPECT_EQ(UiManager::TotalCoins(), coins + win.finalCoins);
    const auto& clips = ui().allCanvas.playArea->coinAnims;
    EXPECT_TRUE(std::any_of(clips.begin(), clips.end(),
                            [](const Ref<ClipPlayer>& clip) { return clip->isPlaying(); }));
    // Long enough for the label to finish counting, so its last text is the new total.
    game.run(0.55);
    EXPECT_EQ(game.textsOf("CoinText").back(), std::to_string(UiManager::TotalCoins()));
}

TEST_F(ResultScreensTest, AwardCoinsAtPoolReplacesTheReward) {
    game.frames(2);
    SuccessCanvas& win = *ui().allCanvas.success;
    // A value that would show in the sums below if the award added to it and did not replace it.
    win.finalCoins = 999;
    const int coins = UiManager::TotalCoins();
    Random draws = game.engine().random();
    // Again a draw from a copy. With b from 123 to 172 the reward lies between 176 and 225.
    const int b = draws.range(123, 173);

    ui().AwardCoinsAtPool(50, 0.37f);
    EXPECT_EQ(win.finalCoins, 53 + b);
    EXPECT_EQ(UiManager::TotalCoins(), coins + 53 + b);
    game.run(1.05);
    EXPECT_EQ(game.textsOf("CoinText").back(), std::to_string(UiManager::TotalCoins()));
}

TEST_F(ResultScreensTest, SetValuesOriginalFliesACoinFromTheControlAndPaysTheReward) {
    game.frames(2);
    SuccessCanvas& win = *ui().allCanvas.success;
    // Sets up the screen first, so that the coins read below are those just before the payment.
    win.object().setActive(true);
    game.frames(1);
    const int coins = UiManager::TotalCoins();
    const RectTransform& control = *win.originalBtn->object().getComponent<RectTransform>();
    win.SetValuesOriginal(control);
    EXPECT_EQ(UiManager::TotalCoins(), coins + win.finalCoins);

    const auto& clips = ui().allCanvas.playArea->coinAnims;
    // The clip that plays is the one chosen for this flight; it is read before any frame is
    // stepped, while it still stands at its start.
    const auto flying = std::find_if(clips.begin(), clips.end(),
                                     [](const Ref<ClipPlayer>& clip) { return clip->isPlaying(); });
    ASSERT_NE(flying, clips.end());
    const Vec3 from = control.transform().position();
    const Vec3 start = (*flying)->transform().position();
    EXPECT_FLOAT_EQ(start.x, from.x);
    EXPECT_FLOAT_EQ(start.y, from.y);
    // The coin starts at the control's x and y but one unit lower in z.
    EXPECT_FLOAT_EQ(start.z, from.z - 1);
    // After the length of one coin clip and a small margin the label has reached the total.
    game.run(clips[0]->defaultClip()->length() + 0.05);
    EXPECT_EQ(game.textsOf("CoinText").back(), std::to_string(UiManager::TotalCoins()));
}

// A fight decided by the fighter's own result sequence, as a player's taps decide it.
class DecidedFightTest : public ResultScreensTest {
protected:
    PlayerScript& fighter() { return *game.scene().findFirst<PlayerScript>(); }
    void decide(bool win) {
        playFight();
        game.frames(1);
        // Setting the points is enough: as the frames run, the fighter's own sequence finds 150 to
        // be a win and -5 a loss.
        fighter().point = win ? 150 : -5;
        waitForScreen(win);
    }
};

TEST_F(DecidedFightTest, TheWinScreenFliesTheRewardsCoinsToTheTotalAndTheyClink) {
    std::vector<std::string> sounds;
    // Set before the fight so that no sound is missed. The sink holds a reference to a local
    // vector, so it has to be removed before the test ends.
    Trace::setSink([&](std::string_view type, const nlohmann::json& fields) {
        if (type == "sound") {
            sounds.push_back(fields["source"].get<std::string>());
        }
    });
    decide(true);
    // Read once the win screen is up, when the reward has already been paid.
    const int coins = UiManager::TotalCoins();
    const auto& clips = ui().allCanvas.playArea->coinAnims;
    const Vec3 badge = game.scene().findAny("RewardCoin")->transform().position();
    std::set<const ClipPlayer*> flown;
    const double end = game.engine().time().realtimeSinceStartup() + 2.0;
    while (game.engine().time().realtimeSinceStartup() < end) {
        for (const Ref<ClipPlayer>& clip : clips) {
            // Only the first sighting of each clip is checked, because the coin has left the badge
            // by the later frames.
            if (clip->isPlaying() && !flown.contains(clip.get())) {
                flown.insert(clip.get());
                EXPECT_EQ(clip->transform().position(), badge) << "a coin leaves the reward";
            }
        }
        game.frames(1);
    }
    // Within two seconds every clip of the pool has flown once, and below each one accounts for
    // one clink.
    EXPECT_EQ(flown.size(), clips.size());
    EXPECT_EQ(UiManager::TotalCoins(), coins) << "the flight pays nothing more";
    const auto clinks = std::count_if(sounds.begin(), sounds.end(),
                                      [](const std::string& s) { return s.rfind("Coin", 0) == 0; });
    EXPECT_EQ(clinks, static_cast<long>(clips.size()));
    Trace::setSink({});
}

// The win is kept in one step with its coins: a game closed between the knock-out and the win
// screen starts again in training with the next level prepared and the reward paid once; left
// open, the win screen advances nothing more and the level-complete event names the level won.
TEST_F(DecidedFightTest, AWinIsKeptWithItsCoinsEvenIfTheGameClosesBeforeItsScreen) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed before the screen" : "left open");
        // The second round would otherwise start from the level that the first round saved.
        store().setInt(keys::Level, 0);
        store().setInt(keys::LvlDisplay, 1);
        game.relaunch();
        playFight();
        game.frames(1);
        const int coins = UiManager::TotalCoins();
        fighter().point = 150;
        // Stops between the knock-out and the screen: the state is already Win, but the screen is
        // still hidden.
        ASSERT_TRUE(game.runUntil([&] { return ui().StateOfGame() == GameState::Win; }, 5.0));
        EXPECT_FALSE(ui().allCanvas.success->object().activeSelf());
        EXPECT_EQ(UiManager::TotalCoins(), coins + 100);
        EXPECT_EQ(levelDisplay(), 2);
        EXPECT_EQ(levelIndex(), 1);
        if (closed) {
            game.relaunch();
            game.run(3);
            EXPECT_EQ(area(), "Training");
        } else {
            waitForScreen(true);
            game.run(0.5);
            // The event names level 1 although the stored display already says 2.
            EXPECT_EQ(game.analytics().events().back().label, "Level_1");
            EXPECT_TRUE(LevelManager::moveToTraining);
        }
        // Reached by both rounds: neither the relaunch nor the screen may pay or advance again.
        EXPECT_EQ(UiManager::TotalCoins(), coins + 100);
        EXPECT_EQ(levelDisplay(), 2);
        EXPECT_EQ(levelIndex(), 1);
    }
}

// The order must match the names in momentName, which uses the value as an index.
enum class Moment { Training, Countdown, Fight, WinScreen, LossScreen };

// DecidedFightTest is a gtest Test already, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PlayButtonTest : public DecidedFightTest, public ::testing::WithParamInterface<Moment> {};

// The persistent button starts play where it waits to start; pressed anywhere else it starts
// no countdown, replays no result and pays nothing.
TEST_P(PlayButtonTest, StartsNothingOncePlayHasBegun) {
    switch (GetParam()) {
    case Moment::Training:
        game.frames(2);
        break;
    case Moment::Countdown:
        game.frames(2);
        game.click("Fight");
        // Stops partway through the countdown of 3 s, so the presses below fall inside it.
        game.run(1.0);
        break;
    case Moment::Fight:
        playFight();
        break;
    case Moment::WinScreen:
        decide(true);
        break;
    case Moment::LossScreen:
        decide(false);
        break;
    }
    // Everything a press could change is noted first and compared after the waiting.
    const GameState before = ui().StateOfGame();
    const std::size_t states = game.states().size();
    const std::size_t events = game.analytics().events().size();
    const int coins = UiManager::TotalCoins();
    const int level = levelDisplay();
    for (int i = 0; i < 3; ++i) {
        game.click("PlayButton");
        game.run(0.5);
    }
    // With the 1.5 s above this makes 5.5 s, longer than a countdown, so one started by a press
    // would have shown itself by now.
    game.run(4.0);
    if (GetParam() == Moment::Countdown) {
        // The countdown ran on to its end and play began once.
        EXPECT_EQ(game.states().back(), "Play");
        // One new state and one new event, the level start; a restarted countdown would have added
        // more.
        EXPECT_EQ(game.states().size(), states + 1);
        EXPECT_EQ(game.analytics().events().size(), events + 1);
    } else {
        EXPECT_EQ(ui().StateOfGame(), before);
        EXPECT_EQ(game.states().size(), states);
        EXPECT_EQ(game.analytics().events().size(), events);
    }
    EXPECT_EQ(UiManager::TotalCoins(), coins);
    EXPECT_EQ(levelDisplay(), level);
}

std::string momentName(const ::testing::TestParamInfo<Moment>& info) {
    static const char* const names[] = {"Training", "Countdown", "Fight", "WinScreen",
                                        "LossScreen"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Moments, PlayButtonTest,
                         ::testing::Values(Moment::Training, Moment::Countdown, Moment::Fight,
                                           Moment::WinScreen, Moment::LossScreen),
                         momentName);

} // namespace
} // namespace brawn
