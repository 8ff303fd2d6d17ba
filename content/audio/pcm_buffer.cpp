/*
 * Mixes sounds by adding voices into one sample array. tone() and noise() each pass over() a
 * function that makes the next sample, and over() decides where it lands. Sums may go beyond 1 on
 * the way, so normalise() belongs after the last voice and shape(), and take() comes last because
 * it empties the buffer.
 */
#include "content/audio/pcm_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

namespace brawn::content {

namespace {

constexpr double rate = AudioClip::sampleRate;
constexpr double twoPi = 2 * std::numbers::pi;

// Phase counts whole cycles, not radians, and only its fraction matters: 2.25 reads as 0.25, which
// gives 1 for the sine, 0 for the triangle and -0.5 for the saw.
float wave(PcmBuffer::Wave shape, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (shape) {
    case PcmBuffer::Wave::Sine:
        return static_cast<float>(std::sin(twoPi * cycle));
    case PcmBuffer::Wave::Triangle:
        return static_cast<float>(4 * std::abs(cycle - 0.5) - 1);
    case PcmBuffer::Wave::Square:
        // Softened edges keep the square from buzzing.
        return static_cast<float>(std::tanh(4 * std::sin(twoPi * cycle)));
    case PcmBuffer::Wave::Saw:
        return static_cast<float>(2 * cycle - 1);
    }
    return 0;
}

} // namespace

PcmBuffer::PcmBuffer(double seconds, bool loops)
    : samples_(samplesFor(seconds), 0.0f), loops_(loops) {}

std::size_t PcmBuffer::samplesFor(double seconds) {
    // At least one sample, so the wrap in over() never divides by zero.
    return static_cast<std::size_t>(std::max(1.0, seconds * rate));
}

// Calls `sample` once per index in rising order, which the running phase and filter of its callers
// rely on. In an 8 second loop, a note at 7.9 lasting 0.2 puts its second half at the start.
// `start` must not be negative.
template <class F> void PcmBuffer::over(double start, double length, F&& sample) {
    const auto size = static_cast<long>(samples_.size());
    const auto first = static_cast<long>(start * rate);
    const auto count = static_cast<long>(length * rate);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (loops_) {
            at %= size;
        } else if (at >= size) {
            break;
        }
        samples_[static_cast<std::size_t>(at)] += sample(static_cast<double>(i) / rate);
    }
}

float PcmBuffer::envelope(double t, double length, double attack, double decay) const {
    // An attack of zero starts at full level instead of dividing by zero.
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The last 5 ms fade to silence, so a note cut short does not click.
    const double tail = std::clamp((length - t) / 0.005, 0.0, 1.0);
    return static_cast<float>(rise * std::exp(-t / decay) * tail);
}

void PcmBuffer::tone(double start, double length, double fromHz, double toHz, float amplitude,
                     Wave shape, double decay, double attack) {
    double phase = 0;
    const double ratio = toHz / fromHz;
    over(start, length, [&](double t) {
        const float value = wave(shape, phase) * amplitude * envelope(t, length, attack, decay);
        // Adding up phase step by step keeps the wave unbroken while the pitch moves. The glide is
        // even in musical steps: from 110 to 440 Hz it passes 220 halfway.
        phase += fromHz * std::pow(ratio, t / length) / rate;
        return value;
    });
}

void PcmBuffer::noise(double start, double length, float amplitude, float brightness, double decay,
                      std::uint32_t seed, double attack) {
    // Adding 1 makes seed 0 start at 1, since xorshift never leaves a state of 0.
    std::uint32_t state = seed * 2654435761u + 1u;
    float filtered = 0;
    over(start, length, [&](double t) {
        // xorshift: the same noise on every run, without touching the game's random source.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        // Moves part of the way to the new value: at 1 it equals the white noise, and small steps
        // smooth out the fast changes.
        filtered += brightness * (white - filtered);
        return filtered * amplitude * envelope(t, length, attack, decay);
    });
}

void PcmBuffer::shape(const std::function<float(double)>& gain) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] *= gain(static_cast<double>(i) / rate);
    }
}

void PcmBuffer::normalise(float peak) {
    float loudest = 0;
    for (const float s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (loudest > 0) {
        for (float& s : samples_) {
            s *= peak / loudest;
        }
    }
}

} // namespace brawn::content
