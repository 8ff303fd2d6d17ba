/*
 * Checks the sound and vibration switches from the settings screen down to the audio sources, the
 * recorded haptic calls and the stored preferences. Tests either click the real buttons or call
 * the audio manager directly, then compare what was recorded since the last clear. Both switches
 * are stored inverted, 1 for off and 0 for on, which the expected preference values rely on. The
 * two are independent in one direction: sound off also stops the pop of a button click, but direct
 * vibration requests still go through.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "content/audio/sound_bank.h"
#include "game/flow/level_manager.h"
#include "game/flow/stored_progress.h"
#include "game/flow/ui_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/setting_screen.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

#include "support/game/game_harness.h"

namespace brawn {
namespace {

using test::GameHarness;
using Calls = std::vector<RecordingHaptics::Call>;
using Strings = std::vector<std::string>;

class AudioSettingsTest : public ::testing::Test {
protected:
    GameHarness game;

    // Looks the instance up on every call instead of keeping a reference, so that a test which
    // reloads the game does not go on using the earlier manager.
    AudioManager& audio() { return *AudioManager::Instance; }
    // The vibrations since the last clearVibrations().
    Calls vibrations() {
        const Calls& all = game.haptics().calls();
        // `mark` is an index into the haptics log. Limiting it to the log's size gives an empty
        // list, not an invalid iterator, if the log has become shorter than the mark.
        return Calls(all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())),
                     all.end());
    }
    void clearVibrations() { mark = game.haptics().calls().size(); }
    std::size_t mark = 0;

    // Every source the sound switch governs.
    std::vector<AudioSource*> sources() {
        AudioManager& a = audio();
        std::vector<AudioSource*> all{
            a.audioSourceSfx.get(), a.btnClick.get(),        a.lvlFail.get(),
            a.lvlComplete.get(),    a.upgradeBtSource.get(), a.Blast.get(),
            a.punch.get(),          a.musclesUp.get(),       a.audiance.get()};
        for (const auto& coin : a.coinSource) {
            all.push_back(coin.get());
        }
        return all;
    }
    void expectSources(bool enabled) {
        for (AudioSource* source : sources()) {
            // A failed ASSERT leaves this helper only; the calling test carries on.
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(source->enabled(), enabled) << source->object().name();
        }
    }
    void openSettings() {
        game.click("Settings");
        game.frames(1);
    }
    std::string labelOf(const char* button) {
        return game.scene().find(button)->getComponentInChildren<Text>()->text();
    }
    Strings settingEvents() {
        Strings out;
        for (const std::string& e : game.events()) {
            // rfind with start position 0 can match only at the beginning, so this keeps the
            // events with that prefix and their order.
            if (e.rfind("SettingScreen.", 0) == 0) {
                out.push_back(e);
            }
        }
        return out;
    }
};

TEST_F(AudioSettingsTest, AFirstStartPlaysMusicAndClicksPopWithTheirSound) {
    game.frames(2);
    expectSources(true);
    EXPECT_TRUE(audio().audioSourceSfx->isPlaying());
    EXPECT_TRUE(audio().audioSourceSfx->loop());
    EXPECT_FALSE(audio().audiance->isPlaying()); // no crowd in training
    // The game with a sound device synthesises the clips beside the first frames; how long
    // a sound plays is the same before its samples arrive as after.
    const std::vector<AudioSource*> all = sources();
    // Lengths are noted before the samples exist, with -1 for a source that has no clip, and
    // compared exactly afterwards.
    std::vector<double> lengths;
    for (AudioSource* source : all) {
        lengths.push_back(source->clip() ? source->clip()->length() : -1);
    }
    content::SoundBank::synthesise();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const AudioSource* source = all[i];
        ASSERT_TRUE(source->clip() && source->clip()->hasSamples()) << source->object().name();
        EXPECT_EQ(source->clip()->length(), lengths[i]) << source->object().name();
        const std::vector<float>& pcm = source->clip()->samples();
        // Each sample must be finite and lie within -1 to 1.
        EXPECT_TRUE(std::all_of(pcm.begin(), pcm.end(), [](float s) {
            return std::isfinite(s) && std::abs(s) <= 1.0f;
        })) << source->object().name();
    }
    // Sets the mark just before the click, so the single pop expected below can come only from
    // opening the settings.
    clearVibrations();
    openSettings();
    EXPECT_TRUE(audio().btnClick->isPlaying());
    EXPECT_EQ(vibrations(), (Calls{{"pop", 0}}));
}

TEST_F(AudioSettingsTest, TheCrowdCheersInAFightLevel) {
    game.frames(2);
    game.click("Fight");
    game.run(0.1);
    EXPECT_TRUE(audio().audiance->isPlaying());
    EXPECT_TRUE(audio().audiance->loop());
}

TEST_F(AudioSettingsTest, SoundOffIsStoredInvertedSilencesAtOnceAndSurvivesAReload) {
    game.frames(2);
    openSettings();
    EXPECT_EQ(labelOf("Sound"), "SOUND: ON");
    game.click("Sound");
    // Off is stored as 1. The default of -1 would show that the click had stored nothing.
    EXPECT_EQ(game.prefs().getInt(keys::IsSoundOn, -1), 1);
    expectSources(false);
    EXPECT_FALSE(audio().audioSourceSfx->isPlaying());
    EXPECT_EQ(labelOf("Sound"), "SOUND: OFF");

    // After the reload the sources are checked again, since the stored switch has to be applied to
    // them without any click.
    UiManager::Instance->RestartGame();
    game.frames(2);
    EXPECT_FALSE(AudioManager::IsSoundOn());
    expectSources(false);
    EXPECT_FALSE(audio().audioSourceSfx->isPlaying());

    openSettings();
    EXPECT_EQ(labelOf("Sound"), "SOUND: OFF");
    game.click("Sound");
    EXPECT_EQ(game.prefs().getInt(keys::IsSoundOn, -1), 0);
    // Switching on again must also restart the music, not just enable its source.
    expectSources(true);
    EXPECT_TRUE(audio().audioSourceSfx->isPlaying());
    EXPECT_EQ(labelOf("Sound"), "SOUND: ON");
}

TEST_F(AudioSettingsTest, WithSoundOffClicksArePopFreeButVibrationsStillCome) {
    game.frames(2);
    openSettings();
    game.click("Sound");
    // The click on "Sound" was made while sound was still on, so whatever it caused is left out by
    // marking here.
    clearVibrations();
    game.click("CloseSettings");
    audio().OnButtonClick();
    audio().UpgradeButtonClick();
    EXPECT_TRUE(vibrations().empty());
    EXPECT_FALSE(audio().btnClick->isPlaying());

    // Sound is off but vibration is still on, so both requests arrive, each with its own amount.
    audio().MakeVibrate(VibrationType::Custom, 2);
    audio().MakeVibrate(VibrationType::Custom, 15);
    EXPECT_EQ(vibrations(), (Calls{{"vibrate", 2}, {"vibrate", 15}}));
}

// Pairs a vibration kind with the one haptic call it should produce.
struct Kind {
    VibrationType type;
    RecordingHaptics::Call call;
};

class VibrationKindTest : public AudioSettingsTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(VibrationKindTest, EachKindReachesItsOwnHapticOnlyWhileVibrationIsOn) {
    game.frames(2);
    clearVibrations();
    // Every kind is given 40, but only Custom passes it on; the other three are expected to record
    // 0.
    audio().MakeVibrate(GetParam().type, 40);
    EXPECT_EQ(vibrations(), Calls{GetParam().call});

    openSettings();
    game.click("Vibration");
    EXPECT_EQ(game.prefs().getInt(keys::IsVibrateOn, -1), 1);
    EXPECT_EQ(labelOf("Vibration"), "VIBRATION: OFF");
    clearVibrations();
    audio().MakeVibrate(GetParam().type, 40);
    // Sound is still on here, so it is the vibration switch alone that holds back the click's pop.
    audio().OnButtonClick();
    EXPECT_TRUE(vibrations().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, VibrationKindTest,
                         ::testing::Values(Kind{VibrationType::Light, {"device", 0}},
                                           Kind{VibrationType::Low, {"pop", 0}},
                                           Kind{VibrationType::Medium, {"peek", 0}},
                                           Kind{VibrationType::Custom, {"vibrate", 40}}));

TEST_F(AudioSettingsTest, AVibrationKindOutsideTheEnumerationIsRejected) {
    game.frames(2);
    try {
        // The cast makes a value that has no enumerator. FAIL is reached only if the call returns
        // normally, and the exception's message has to contain both "vibe" and the offending 7.
        audio().MakeVibrate(static_cast<VibrationType>(7), 10);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("vibe"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos);
    }
    EXPECT_TRUE(vibrations().empty());
}

TEST_F(AudioSettingsTest, OpeningTheSettingsShowsBothSwitchesVibrationFirstEveryTime) {
    // A stored 1 means vibration off, which is why hapticOff is the first event expected; sound is
    // left as it was and reports on.
    game.prefs().setInt(keys::IsVibrateOn, 1);
    game.relaunch();
    game.frames(2);
    // Drops the events of the launch, so the list holds only what opening the screen sends.
    game.clearRecords();
    openSettings();
    EXPECT_EQ(settingEvents(), (Strings{"SettingScreen.hapticOff", "SettingScreen.soundOn"}));
    EXPECT_EQ(labelOf("Vibration"), "VIBRATION: OFF");
    game.click("CloseSettings");
    EXPECT_EQ(game.scene().find("SettingsCanvas"), nullptr);

    // Cleared once more to show that a second opening sends both events again, not just the first
    // one.
    game.clearRecords();
    openSettings();
    EXPECT_EQ(settingEvents(), (Strings{"SettingScreen.hapticOff", "SettingScreen.soundOn"}));
    game.click("Vibration");
    EXPECT_EQ(settingEvents().back(), "SettingScreen.hapticOn");
    EXPECT_EQ(game.prefs().getInt(keys::IsVibrateOn, -1), 0);
}

} // namespace
} // namespace brawn
