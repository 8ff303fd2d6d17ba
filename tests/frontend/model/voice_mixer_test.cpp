/*
 * Commands go into the mixer and samples come out in memory, with no audio device or thread, so
 * the output can be compared number by number. `apply` changes which sounds are playing and `mix`
 * advances them, so the order of the two decides what is heard. A source's address ties commands
 * to its sounds: one main sound, plus one-shots on top.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/audio/voice_mixer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace brawn::frontend {
namespace {

std::shared_ptr<const AudioClip> clip(std::vector<float> samples) {
    return std::make_shared<AudioClip>("clip", std::move(samples));
}

// Mono frames out of the mixer.
std::vector<float> mix(VoiceMixer& mixer, std::size_t frames) {
    std::vector<float> out(frames);
    mixer.mix(out, 1);
    return out;
}

using Kind = MixerCommand::Kind;

class VoiceMixerTest : public ::testing::Test {
protected:
    AudioSource a_;
    AudioSource b_;
    VoiceMixer mixer_;
};

TEST_F(VoiceMixerTest, PlaysAClipOnceAtItsVolumeAndLetsItGo) {
    mixer_.apply({Kind::Start, &a_, clip({0.5f, 1.0f}), false, 0.5f});
    // 0.5 and 1.0 at half volume, then silence once the clip has run out. The finished voice frees
    // its place without a Stop.
    EXPECT_EQ(mix(mixer_, 3), (std::vector<float>{0.25f, 0.5f, 0}));
    EXPECT_EQ(mixer_.voiceCount(), 0u);
}

TEST_F(VoiceMixerTest, LoopsUntilTheLoopIsTurnedOff) {
    mixer_.apply({Kind::Start, &a_, clip({0.1f, 0.2f}), true, 1});
    EXPECT_EQ(mix(mixer_, 5), (std::vector<float>{0.1f, 0.2f, 0.1f, 0.2f, 0.1f}));
    mixer_.apply({Kind::Change, &a_, nullptr, false, 0.5f});
    // Five frames ended just after a 0.1, so the next sample is 0.2, now at half volume. With
    // looping off the clip then ends instead of starting over.
    EXPECT_EQ(mix(mixer_, 3), (std::vector<float>{0.1f, 0, 0}));
}

TEST_F(VoiceMixerTest, SoundsAddUpAndClipAtFullScale) {
    mixer_.apply({Kind::Start, &a_, clip({0.5f, 0.5f}), false, 1});
    mixer_.apply({Kind::OneShot, &a_, clip({0.25f, 0.75f}), false, 1});
    // The second frame adds up to 0.5 + 0.75 = 1.25 and is cut to 1.
    EXPECT_EQ(mix(mixer_, 2), (std::vector<float>{0.75f, 1.0f}));
}

TEST_F(VoiceMixerTest, StartReplacesOnlyTheMainSoundAndStopEndsEverySoundOfTheSource) {
    mixer_.apply({Kind::Start, &a_, clip({0.1f, 0.1f, 0.1f}), false, 1});
    mixer_.apply({Kind::OneShot, &a_, clip({0.2f, 0.2f, 0.2f}), false, 1});
    mixer_.apply({Kind::Start, &b_, clip({0.4f, 0.4f, 0.4f}), false, 1});
    mixer_.apply({Kind::Start, &a_, clip({0.01f, 0.01f, 0.01f}), false, 1});
    // The new main sound of `a_`, its one-shot and the sound of `b_`: 0.01 + 0.2 + 0.4. The old
    // 0.1 is gone.
    EXPECT_FLOAT_EQ(mix(mixer_, 1)[0], 0.61f);
    mixer_.apply({Kind::Stop, &a_, nullptr, false, 0});
    EXPECT_FLOAT_EQ(mix(mixer_, 1)[0], 0.4f);
}

TEST_F(VoiceMixerTest, EveryChannelOfAFrameGetsTheSample) {
    mixer_.apply({Kind::Start, &a_, clip({0.5f, 0.25f}), false, 1});
    // Four values at two channels are two frames, so each sample of the clip is written twice.
    std::vector<float> stereo(4);
    mixer_.mix(stereo, 2);
    EXPECT_EQ(stereo, (std::vector<float>{0.5f, 0.5f, 0.25f, 0.25f}));
}

TEST_F(VoiceMixerTest, ClipsWithoutSamplesAndTooManyOneShotsAreDropped) {
    // This clip is built without sample data, so there is nothing to play and no voice is taken.
    mixer_.apply({Kind::Start, &a_, std::make_shared<AudioClip>("silent", 1.0), false, 1});
    EXPECT_EQ(mixer_.voiceCount(), 0u);
    mixer_.apply({Kind::Start, &a_, clip({0.1f}), true, 1});
    // The loop already holds one place, so six of these one-shots find no room. They are silent,
    // which leaves the loop alone in the mix.
    for (std::size_t i = 0; i < VoiceMixer::maxVoices + 5; ++i) {
        mixer_.apply({Kind::OneShot, &b_, clip({0.0f}), false, 1});
    }
    EXPECT_EQ(mixer_.voiceCount(), VoiceMixer::maxVoices);
    // The looping main sound made it through.
    EXPECT_FLOAT_EQ(mix(mixer_, 1)[0], 0.1f);
}

} // namespace
} // namespace brawn::frontend
