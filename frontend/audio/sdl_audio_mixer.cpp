/*
 * Passes the game's sound commands to the audio thread and mixes them there, or falls back to
 * silence when no device opens. take() queues a command under the mutex; fill() swaps the queue
 * out, applies it in order and then mixes, both outside the lock.
 */
#include "frontend/audio/sdl_audio_mixer.h"

#include <span>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "frontend/audio/quiet_alsa.h"
#include "platform/core/log.h"

namespace brawn::frontend {

namespace {
constexpr int stereo = 2;
} // namespace

SdlAudioMixer::SdlAudioMixer()
    : audio_(SDL_INIT_AUDIO), device_(stereo, &SdlAudioMixer::fill, this) {
    // The callback may run from here on, which is why this comes after every member is built.
    device_.setPaused(false);
}

SdlAudioMixer::~SdlAudioMixer() = default;

void SdlAudioMixer::take(MixerCommand command) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(command));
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
    // Without this the next swap would hand old commands back to be applied again.
    mixer.taken_.clear();
    mixer.voices_.mix(std::span<float>(samples, static_cast<std::size_t>(count)), stereo);
}

std::unique_ptr<AudioMixer> openAudioMixer() {
    const QuietAlsa quiet;
    try {
        return std::make_unique<SdlAudioMixer>();
    } catch (const NoSoundCard&) {
        // Caught ahead of std::exception, its base, which would otherwise turn this into a
        // warning.
        Log::info("no sound card; the game plays silently");
    } catch (const std::exception& e) {
        Log::warning(std::string("the sound device does not open (") + e.what() +
                     "); the game plays silently");
    }
    return std::make_unique<SilentMixer>();
}

std::unique_ptr<AudioMixer> openAudioMixerOnOwnThread() {
    std::unique_ptr<AudioMixer> mixer = openAudioMixer();
    SDL_TLSCleanup();
    return mixer;
}

} // namespace brawn::frontend
