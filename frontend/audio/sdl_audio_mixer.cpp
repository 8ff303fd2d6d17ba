#include "frontend/audio/sdl_audio_mixer.h"

#include <span>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/core/log.h"

namespace brawn::frontend {

namespace {
constexpr int stereo = 2;
} // namespace

SdlAudioMixer::SdlAudioMixer()
    : audio_(SDL_INIT_AUDIO), device_(stereo, &SdlAudioMixer::fill, this) {
    device_.setPaused(false);
}

SdlAudioMixer::~SdlAudioMixer() = default;

void SdlAudioMixer::push(MixerCommand command) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(command));
}

void SdlAudioMixer::start(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                          bool loop, float volume) {
    push({MixerCommand::Kind::Start, &source, std::move(clip), loop, volume});
}

void SdlAudioMixer::startOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                 float volume) {
    push({MixerCommand::Kind::OneShot, &source, std::move(clip), false, volume});
}

void SdlAudioMixer::stop(const AudioSource& source) {
    push({MixerCommand::Kind::Stop, &source, nullptr, false, 0});
}

void SdlAudioMixer::change(const AudioSource& source, bool loop, float volume) {
    push({MixerCommand::Kind::Change, &source, nullptr, loop, volume});
}

void SdlAudioMixer::setPaused(bool paused) {
    device_.setPaused(paused);
}

void SdlAudioMixer::fill(void* self, float* samples, int count) {
    auto& mixer = *static_cast<SdlAudioMixer*>(self);
    {
        const std::lock_guard lock(mixer.mutex_);
        mixer.taken_.swap(mixer.pending_);
    }
    for (const MixerCommand& c : mixer.taken_) {
        mixer.voices_.apply(c);
    }
    mixer.taken_.clear();
    mixer.voices_.mix(std::span<float>(samples, static_cast<std::size_t>(count)), stereo);
}

std::unique_ptr<AudioMixer> openAudioMixer() {
    try {
        return std::make_unique<SdlAudioMixer>();
    } catch (const std::exception& e) {
        Log::info(std::string("no sound device (") + e.what() + "); the game plays silently");
        return std::make_unique<SilentMixer>();
    }
}

std::unique_ptr<AudioMixer> openAudioMixerOnOwnThread() {
    std::unique_ptr<AudioMixer> mixer = openAudioMixer();
    SDL_TLSCleanup();
    return mixer;
}

} // namespace brawn::frontend
