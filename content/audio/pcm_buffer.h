#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace brawn::content {

// A mono float buffer at the clips' sample rate that sounds are composed in: tones that glide
// and decay, filtered noise, and a gain shape over the whole. A looping buffer wraps what runs
// past its end to its start, so the loop joins without a seam.
class PcmBuffer {
public:
    enum class Wave { Sine, Triangle, Square, Saw };

    explicit PcmBuffer(double seconds, bool loops = false);
    // The number of samples a buffer of `seconds` holds.
    static std::size_t samplesFor(double seconds);

    // A note from `start` for `length` seconds whose pitch glides from `fromHz` to `toHz`; it
    // rises over `attack` and fades by e every `decay` seconds.
    void tone(double start, double length, double fromHz, double toHz, float amplitude, Wave wave,
              double decay, double attack = 0.004);
    // Noise through a low-pass filter: `brightness` 1 is white, towards 0 ever duller.
    void noise(double start, double length, float amplitude, float brightness, double decay,
               std::uint32_t seed, double attack = 0.002);
    // Multiplies every sample by `gain` of its time in seconds.
    void shape(const std::function<float(double)>& gain);
    // Scales the loudest sample to `peak`.
    void normalise(float peak);

    std::vector<float> take() { return std::move(samples_); }

private:
    // Runs `sample` for each index of [start, start + length), wrapped when the buffer loops.
    template <class F> void over(double start, double length, F&& sample);
    float envelope(double t, double length, double attack, double decay) const;

    std::vector<float> samples_;
    bool loops_;
};

} // namespace brawn::content
