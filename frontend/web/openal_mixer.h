#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_mixer.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace brawn::frontend {

// The page's sound through the browser's OpenAL (on Web Audio): each clip becomes one buffer
// the first time it plays, each game source a voice of its own, and one-shots voices from a
// small pool. Browsers hold sound back until the player first touches the page, so it starts
// then; while the tab is hidden it is suspended.
class OpenAlMixer final : public AudioMixer {
public:
    // Past this many one-shots at once the oldest makes room.
    static constexpr std::size_t maxOneShots = 32;

    // Throws std::runtime_error when the browser gives no audio.
    OpenAlMixer();
    ~OpenAlMixer() override;
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    void start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loop,
               float volume) override;
    void startOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                      float volume) override;
    void stop(const AudioSource& source) override;
    void change(const AudioSource& source, bool loop, float volume) override;
    void setPaused(bool paused) override;

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned name = 0;
    };
    struct OneShot {
        const AudioSource* source;
        unsigned voice;
    };

    // The buffer of the clip's samples, made on first use; 0 for a clip without samples.
    unsigned buffer(const std::shared_ptr<const AudioClip>& clip);
    unsigned freeVoice();
    void release(unsigned voice);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::unordered_map<const AudioSource*, unsigned> mainVoices_;
    // Oldest first.
    std::vector<OneShot> oneShots_;
    std::vector<unsigned> idle_;
};

// The game's sound in the page: OpenAL, or silence with one line in the log without it.
std::unique_ptr<AudioMixer> openWebAudioMixer();

} // namespace brawn::frontend
