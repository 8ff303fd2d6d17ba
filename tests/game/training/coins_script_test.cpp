/*
 * Checks when a coin's clink is played and when it comes with a vibration, depending on the sound
 * and vibration settings, the audio source and the state of the game. Each case builds a small
 * coins object inside a running game, sets the switches, plays one sound by index and compares the
 * result with the expectations in its table row.
 */
#include <gtest/gtest.h>

#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "game/training/coins_script.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

// One row of the table: the switches and game state to set, then whether the clink should play and
// whether a haptic call should follow.
struct CoinCase {
    const char* name;
    bool soundOn;
    bool vibrateOn;
    bool sourceEnabled;
    GameState state;
    bool plays;
    bool pops;
};

class CoinsScriptTest : public ::testing::TestWithParam<CoinCase> {
protected:
    test::GameHarness game;

    // Builds a new object with two child sources on each call, so a test calls it once and keeps
    // the reference.
    CoinsScript& coins() {
        SceneObject& o = game.scene().createObject("Coins");
        CoinsScript& script = o.addComponent<CoinsScript>();
        for (const char* name : {"Clink0", "Clink1"}) {
            SceneObject& s = game.scene().createObject(name, &o);
            script.audios.emplace_back(
                s.addComponent<AudioSource>(std::make_shared<AudioClip>(name, 0.2)));
        }
        return script;
    }
};

TEST_P(CoinsScriptTest, TheClinkSoundsOutsidePlayAndThePopComesWithVibration) {
    const CoinCase c = GetParam();
    // The managers' instances are used right below, so the game gets a few frames to start first.
    game.frames(3);
    CoinsScript& script = coins();
    AudioManager::Instance->isSoundEnabled = c.soundOn;
    AudioManager::Instance->isVibrateEnabled = c.vibrateOn;
    script.audios[1]->setEnabled(c.sourceEnabled);
    UiManager::Instance->StateOfGame(c.state);
    // Counted beforehand, so that only calls made by this coin sound decide the result.
    const std::size_t buzzes = game.haptics().calls().size();
    script.PlayThisCoinSound(1);
    EXPECT_EQ(script.audios[1]->isPlaying(), c.plays);
    // The source at index 0 stays silent, which shows that the index picks the sound.
    EXPECT_FALSE(script.audios[0]->isPlaying());
    EXPECT_EQ(game.haptics().calls().size() > buzzes, c.pops);
}

// The pop does not simply follow the clink: during play it comes without one. With sound or the
// source off there is none, even though vibration is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinsScriptTest,
    ::testing::Values(CoinCase{"Win", true, true, true, GameState::Win, true, true},
                      CoinCase{"Splash", true, false, true, GameState::Splash, true, false},
                      CoinCase{"DuringPlay", true, true, true, GameState::Play, false, true},
                      CoinCase{"SoundOff", false, true, true, GameState::Win, false, false},
                      CoinCase{"SourceOff", true, true, false, GameState::Loss, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoinsScriptWiringTest, ASoundIndexOutsideTheListIsAWiringFault) {
    test::GameHarness game;
    game.frames(3);
    CoinsScript& script = game.scene().createObject("Coins").addComponent<CoinsScript>();
    // No sources were added to this script, so even index 0 lies outside the list.
    EXPECT_THROW(script.PlayThisCoinSound(0), std::out_of_range);
    EXPECT_THROW(script.PlayThisCoinSound(-1), std::out_of_range);
}

} // namespace
} // namespace brawn
