/*
 * Checks that a DeferredMixer holds the calls made while the real mixer is still being opened and
 * then hands over the ones that still matter. The fixture's opener blocks on a future until the
 * test fulfils the `open` promise, so the test decides when the opening ends. From then on calls
 * reach a ListMixer, which turns them into lines of text in the fixture's `calls` list. A test
 * therefore makes its calls, fulfils the promise, waits for the opening and only then compares the
 * list.
 */
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/deferred_mixer.h"
#include "platform/core/scene.h"

#include "support/engine_harness.h"

namespace brawn {
namespace {

// What reached the opened mixer, as "kind source clip loop volume".
class ListMixer final : public AudioMixer {
public:
    explicit ListMixer(std::vector<std::string>& calls) : calls_(calls) {}
    void start(const AudioSource& s, std::shared_ptr<const AudioClip> c, bool loop,
               float volume) override {
        // std::to_string writes six decimals, so 0.2f becomes "0.200000" and the first three
        // characters leave "0.2". Further decimals are cut off, not rounded, so volumes in these
        // tests should have one decimal.
        add("start " + s.object().name() + " " + c->name() + (loop ? " loop " : " once ") +
            std::to_string(volume).substr(0, 3));
    }
    void startOneShot(const AudioSource& s, std::shared_ptr<const AudioClip> c,
                      float volume) override {
        add("oneshot " + s.object().name() + " " + c->name() + " " +
            std::to_string(volume).substr(0, 3));
    }
    void stop(const AudioSource& s) override { add("stop " + s.object().name()); }
    void change(const AudioSource& s, bool loop, float volume) override {
        add("change " + s.object().name() + (loop ? " loop " : " once ") +
            std::to_string(volume).substr(0, 3));
    }
    void setPaused(bool paused) override { add(paused ? "pause" : "resume"); }

private:
    void add(std::string call) { calls_.push_back(std::move(call)); }
    // The list belongs to the fixture, so a test can read it although the mixer itself is handed
    // over to the DeferredMixer.
    std::vector<std::string>& calls_;
};

class DeferredMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.load([&](Scene& s) {
            music = &s.createObject("Music").addComponent<AudioSource>(tune);
            crowd = &s.createObject("Crowd").addComponent<AudioSource>(tune);
            click = &s.createObject("Click").addComponent<AudioSource>(tick);
        });
    }

    // A mixer whose opening ends when the test says, with a mixer or without one.
    std::unique_ptr<DeferredMixer> deferred(bool withDevice) {
        // A promise gives out its future only once, so a test can call deferred() a single time.
        // Sharing the future lets the lambda that captures it be copied.
        std::shared_future<void> gate = open.get_future().share();
        auto mixer = std::make_unique<DeferredMixer>([this, gate, withDevice] {
            gate.wait();
            // Thrown only after the gate, so a failed opening also ends at the moment the test
            // picks.
            if (!withDevice) {
                throw std::runtime_error("no sound device");
            }
            return std::unique_ptr<AudioMixer>(std::make_unique<ListMixer>(calls));
        });
        mixer->startOpening();
        return mixer;
    }

    test::EngineHarness harness;
    std::shared_ptr<AudioClip> tune = std::make_shared<AudioClip>("tune", 2.0);
    std::shared_ptr<AudioClip> tick = std::make_shared<AudioClip>("tick", 0.1);
    AudioSource* music = nullptr;
    AudioSource* crowd = nullptr;
    AudioSource* click = nullptr;
    std::promise<void> open;
    std::vector<std::string> calls;
};

TEST_F(DeferredMixerTest, CallsMadeWhileOpeningAreHeardOnceTheMixerIsThereAndLaterOnesAtOnce) {
    const auto mixer = deferred(true);
    mixer->start(*music, tune, true, 0.5f);
    mixer->startOneShot(*click, tick, 0.7f);
    // Folded into the held start: Music is expected to start once at 0.2, not at 0.5 with a change
    // after it.
    mixer->change(*music, true, 0.2f);
    // A sound started and stopped before the device opened is never heard.
    mixer->start(*crowd, tune, true, 0.6f);
    mixer->stop(*crowd);
    // Called last but expected first in the list, so the sounds handed over after it start in a
    // paused mixer.
    mixer->setPaused(true);
    EXPECT_FALSE(mixer->opened());
    EXPECT_TRUE(calls.empty());

    open.set_value();
    // The promise has to be fulfilled before this wait, because the opener cannot get past its
    // gate until then.
    mixer->waitUntilOpened();
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "start Music tune loop 0.2",
                                               "oneshot Click tick 0.7"}));
    calls.clear();
    mixer->setPaused(false);
    mixer->stop(*music);
    EXPECT_EQ(calls, (std::vector<std::string>{"resume", "stop Music"}));
}

TEST_F(DeferredMixerTest, OnlyTheNewestOneShotsAndMainSoundAreHeldHoweverLongTheOpeningTakes) {
    const auto mixer = deferred(true);
    for (int i = 0; i < 1000; ++i) {
        mixer->start(*music, i % 2 ? tune : tick, true, 0.5f);
        mixer->startOneShot(*click, tick, static_cast<float>(i % 10) / 10);
    }
    open.set_value();
    mixer->waitUntilOpened();
    // The one added is the main sound: all 1000 starts are on the same source, and each replaces
    // the one held before it.
    ASSERT_EQ(calls.size(), DeferredMixer::maxHeldOneShots + 1);
    // The last main sound, in its place among the one-shots of i = 968 to 999.
    EXPECT_EQ(calls.front(), "oneshot Click tick 0.8");
    // Round 999 is odd, so its main sound is `tune`. It is started just before that round's
    // one-shot, which puts it second to last.
    EXPECT_EQ(calls[calls.size() - 2], "start Music tune loop 0.5");
    EXPECT_EQ(calls.back(), "oneshot Click tick 0.9");
}

TEST_F(DeferredMixerTest, NothingOpensUntilAskedAndAMixerNeverOpenedEndsAtOnce) {
    bool opened = false;
    {
        // The opener only leaves a mark that it ran. Since startOpening() is never called, neither
        // the held start nor the destructor at the end of the block may run it.
        DeferredMixer mixer([&opened] {
            opened = true;
            return std::unique_ptr<AudioMixer>();
        });
        mixer.start(*music, tune, true, 0.5f);
        EXPECT_FALSE(mixer.opened());
    }
    EXPECT_FALSE(opened);
}

TEST_F(DeferredMixerTest, WithoutADeviceTheGamePlaysSilently) {
    const auto mixer = deferred(false);
    mixer->start(*music, tune, true, 0.5f);
    open.set_value();
    mixer->waitUntilOpened();
    // True although the opener threw: it says that the opening is over, not that there is a
    // device.
    EXPECT_TRUE(mixer->opened());
    mixer->startOneShot(*click, tick, 1.0f);
    mixer->stop(*music);
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace brawn
