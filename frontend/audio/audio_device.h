#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace brawn::frontend {

// What AudioDevice throws when the machine has no sound card at all (SDL's driver lists none).
struct NoSoundCard : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An open SDL sound device playing 32-bit float samples at 44100 Hz, filled by a callback on
// SDL's audio thread. It starts paused; closing it (on destruction) waits for the callback to
// return, so whatever the callback reaches may go once the device is gone.
class AudioDevice {
public:
    // Called on the audio thread with the interleaved samples to write.
    using Fill = void (*)(void* user, float* samples, int count);

    // Throws NoSoundCard when there is none, else std::runtime_error with SDL's reason when the
    // device does not open.
    AudioDevice(int channels, Fill fill, void* user);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void setPaused(bool paused);
    int channels() const { return channels_; }

private:
    static void callback(void* self, std::uint8_t* stream, int length);

    Fill fill_;
    void* user_;
    int channels_;
    std::uint32_t id_ = 0;
};

} // namespace brawn::frontend
