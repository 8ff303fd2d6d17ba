/*
 * Checks AudioSource by what it reports instead of by what is heard. A recording mixer keeps the
 * calls it receives in order, a trace sink collects the "sound" entries, and the source's own
 * isPlaying and time are read as frames pass. The fixture holds one source named "punch" with a
 * half-second clip. Tests that look for a stop set it to loop first, so that the stop cannot be
 * confused with a clip that ran out.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_mixer.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

using Kind = RecordingMixer::Kind;

// Returns services that own a recording mixer and passes its address out through the argument. The
// pointer must be taken before the move empties the unique_ptr, and it is valid only as long as
// the mixer's owner lives.
EngineServices withRecordingMixer(RecordingMixer*& mixer) {
    EngineServices services = EngineServices::recording();
    auto recording = std::make_unique<RecordingMixer>();
    mixer = recording.get();
    services.mixer = std::move(recording);
    return services;
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load(
            [&](Scene& s) { punch = &s.createObject("punch").addComponent<AudioSource>(hit); });
        Trace::setSink([this](std::string_view type, nlohmann::json fields) {
            // Other trace entries are ignored, so the tests can count sounds exactly.
            if (type == "sound") {
                sounds.push_back(fields);
            }
        });
    }
    // The sink holds a pointer to this fixture and would outlive it if it were not cleared here.
    void TearDown() override { Trace::setSink({}); }

    // Must stay above the harness, whose initializer writes the mixer's address here. Declared
    // below it, this line would set the pointer back to null.
    RecordingMixer* mixer = nullptr;
    test::EngineHarness harness{withRecordingMixer(mixer)};
    std::shared_ptr<AudioClip> hit = std::make_shared<AudioClip>("hit", 0.5);
    AudioSource* punch = nullptr;
    std::vector<nlohmann::json> sounds;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthInRealTime) {
    punch->play();
    EXPECT_TRUE(punch->isPlaying());
    harness.time().setTimeScale(0.25f);
    // At a quarter of the speed this is just 0.1 s of game time, but the source must report the
    // full 0.4 s.
    harness.run(0.4);
    EXPECT_TRUE(punch->isPlaying());
    EXPECT_NEAR(punch->time(), 0.4, 1e-6) << "slow motion does not slow the sound";
    // 0.55 s in all, past the half-second clip.
    harness.run(0.15);
    EXPECT_FALSE(punch->isPlaying());
    EXPECT_EQ(mixer->count(Kind::Stop), 0) << "a clip that ran out needs no stop";
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    punch->setLoop(true);
    punch->play();
    // Two full loops of 0.5 s and 0.2 s of the third, which is what time() then shows.
    harness.run(1.2);
    EXPECT_TRUE(punch->isPlaying());
    EXPECT_NEAR(punch->time(), 0.2, 1e-6);
    punch->stop();
    EXPECT_FALSE(punch->isPlaying());
    ASSERT_EQ(mixer->calls().size(), 2u);
    EXPECT_EQ(mixer->calls()[0].kind, Kind::Start);
    EXPECT_TRUE(mixer->calls()[0].loop);
    EXPECT_EQ(mixer->calls()[1].kind, Kind::Stop);
    EXPECT_EQ(mixer->calls()[1].source.get(), punch);
}

TEST_F(AudioSourceTest, EveryPlayGoesToTheMixerAndTheTrace) {
    punch->setVolume(0.8f);
    punch->play();
    auto coin = std::make_shared<AudioClip>("coin", 0.2);
    // The one-shot's own volume is multiplied by the source's: 0.5 times 0.8 gives the 0.4
    // expected below.
    punch->playOneShot(coin, 0.5f);

    ASSERT_EQ(mixer->calls().size(), 2u);
    const RecordingMixer::Call& start = mixer->calls()[0];
    EXPECT_EQ(start.kind, Kind::Start);
    EXPECT_EQ(start.clipName, "hit");
    EXPECT_EQ(start.sourceName, "punch");
    EXPECT_FLOAT_EQ(start.volume, 0.8f);
    const RecordingMixer::Call& once = mixer->calls()[1];
    EXPECT_EQ(once.kind, Kind::OneShot);
    EXPECT_EQ(once.clipName, "coin");
    EXPECT_FLOAT_EQ(once.volume, 0.4f);

    ASSERT_EQ(sounds.size(), 2u);
    // Whole objects are compared, so an audible sound must carry no other field, such as the
    // "muted" of a silent one.
    EXPECT_EQ(sounds[0], (nlohmann::json{{"source", "punch"}, {"clip", "hit"}}));
    EXPECT_EQ(sounds[1], (nlohmann::json{{"source", "punch"}, {"clip", "coin"}}));
}

TEST_F(AudioSourceTest, OneShotKeepsTheSourcePlayingUntilItEnds) {
    auto longCoin = std::make_shared<AudioClip>("coin", 1.0);
    // Twice as long as the main clip, so that it is still running when that one ends.
    punch->playOneShot(longCoin);
    punch->play();
    harness.run(0.7);
    EXPECT_TRUE(punch->isPlaying()) << "the main clip ended but the one-shot has not";
    // time() follows the main clip only and is back at 0 while the one-shot goes on.
    EXPECT_EQ(punch->time(), 0);
    harness.run(0.4);
    EXPECT_FALSE(punch->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndDisablingStopsIt) {
    punch->setEnabled(false);
    punch->play();
    punch->playOneShot(hit);
    EXPECT_FALSE(punch->isPlaying());
    // A disabled source stays out of both the mixer and the trace, for play and one-shot alike.
    EXPECT_TRUE(mixer->calls().empty());
    EXPECT_TRUE(sounds.empty());

    punch->setEnabled(true);
    punch->setLoop(true);
    punch->play();
    punch->setEnabled(false);
    EXPECT_FALSE(punch->isPlaying());
    EXPECT_EQ(mixer->calls().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, MutedSourcePlaysSilentlyAndUnmutingIsHeardAtOnce) {
    punch->setMute(true);
    punch->play();
    EXPECT_TRUE(punch->isPlaying());
    // A muted source still starts in the mixer, at volume 0, so that there is a running sound to
    // turn up later.
    EXPECT_FLOAT_EQ(mixer->calls()[0].volume, 0);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["muted"], true);

    // The change reaches the mixer within this call, with no frame between, and the sound is not
    // started anew.
    punch->setMute(false);
    ASSERT_EQ(mixer->calls().size(), 2u);
    EXPECT_EQ(mixer->calls()[1].kind, Kind::Change);
    EXPECT_FLOAT_EQ(mixer->calls()[1].volume, 1);
}

TEST_F(AudioSourceTest, PlayOnActivateStartsEachTimeTheSourceIsEnabled) {
    RecordingMixer* music = nullptr;
    // A harness of its own, because the flag has to be set inside the load callback, before the
    // source becomes active.
    test::EngineHarness h(withRecordingMixer(music));
    AudioSource* source = nullptr;
    h.load([&](Scene& s) {
        source = &s.createObject("music").addComponent<AudioSource>(hit);
        source->setPlayOnActivate(true);
        source->setLoop(true);
    });
    EXPECT_TRUE(source->isPlaying());
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // One start from the load and one from enabling again, with a single stop between them.
    EXPECT_EQ(music->count(Kind::Start), 2);
    EXPECT_EQ(music->count(Kind::Stop), 1);
}

TEST_F(AudioSourceTest, DestroyedSourceStopsItsSound) {
    punch->setLoop(true);
    punch->play();
    harness.scene().destroy(punch->object());
    // Destruction takes effect at the end of a frame, so one has to run before the stop is
    // recorded.
    harness.frame();
    EXPECT_EQ(mixer->calls().back().kind, Kind::Stop);
    EXPECT_FALSE(mixer->calls().back().source) << "the mixer's key is gone with its source";
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlaysAndTheSourceIsNamedInTheLog) {
    std::vector<std::string> warnings;
    // The sink refers to the local list, so the earlier one is put back before the test ends.
    const Log::Sink previous = Log::setSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    punch->setClip(nullptr);
    punch->play();
    punch->playOneShot(nullptr);
    Log::setSink(previous);

    EXPECT_FALSE(punch->isPlaying());
    EXPECT_TRUE(mixer->calls().empty());
    // Each call without a clip warns, so two calls give two lines.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("'punch'"), std::string::npos);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    punch->setLoop(true);
    punch->play();
    punch->setClip(std::make_shared<AudioClip>("blast", 2.0));
    // The new clip is only set, not started, so the source falls silent until the next play.
    EXPECT_FALSE(punch->isPlaying());
    EXPECT_EQ(mixer->calls().back().kind, Kind::Stop);
}

TEST(AudioClipTest, LengthFollowsTheSamples) {
    // A quarter of the samples that make up one second, so the length is 0.25 s.
    AudioClip tone("tone", std::vector<float>(AudioClip::sampleRate / 4, 0.5f));
    EXPECT_DOUBLE_EQ(tone.length(), 0.25);
    // Replacing the samples must work out the length again, not keep the old one.
    tone.setSamples(std::vector<float>(AudioClip::sampleRate, 0.0f));
    EXPECT_DOUBLE_EQ(tone.length(), 1.0);
    EXPECT_THROW(AudioClip("bad", -1.0), std::invalid_argument);
}

} // namespace
} // namespace brawn
