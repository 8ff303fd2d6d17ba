#include "frontend/audio/audio_device.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/audio/audio_clip.h"

namespace brawn::frontend {

namespace {
// About 12 ms a buffer: short enough that a punch is heard with its hit.
constexpr Uint16 bufferFrames = 512;
} // namespace

AudioDevice::AudioDevice(int channels, Fill fill, void* user)
    : fill_(fill), user_(user), channels_(channels) {
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = bufferFrames;
    wanted.callback = &AudioDevice::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the card wants.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id_ == 0) {
        if (SDL_GetNumAudioDevices(0) == 0) {
            throw NoSoundCard(SDL_GetError());
        }
        throw std::runtime_error(SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
}

void AudioDevice::setPaused(bool paused) {
    SDL_PauseAudioDevice(id_, paused ? 1 : 0);
}

void AudioDevice::callback(void* self, std::uint8_t* stream, int length) {
    const auto* device = static_cast<AudioDevice*>(self);
    device->fill_(device->user_, reinterpret_cast<float*>(stream),
                  length / static_cast<int>(sizeof(float)));
}

} // namespace brawn::frontend
