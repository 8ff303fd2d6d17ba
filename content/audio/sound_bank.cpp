#include "content/audio/sound_bank.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/audio/pcm_buffer.h"
#include "platform/audio/audio_clip.h"

namespace brawn::content {

namespace {

using Wave = PcmBuffer::Wave;

std::shared_ptr<AudioClip> clip(const std::string& name, PcmBuffer& pcm, float peak = 0.9f) {
    pcm.normalise(peak);
    return std::make_shared<AudioClip>(name, pcm.take());
}

// A MIDI note number in hertz.
double hz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::shared_ptr<AudioClip> makePunch() {
    PcmBuffer pcm(0.25);
    pcm.tone(0, 0.22, 160, 48, 1.0f, Wave::Sine, 0.07);
    pcm.noise(0, 0.08, 0.9f, 0.5f, 0.02, 1);
    pcm.noise(0, 0.01, 0.5f, 1.0f, 0.004, 2);
    return clip("punch", pcm);
}

std::shared_ptr<AudioClip> makeCoin() {
    PcmBuffer pcm(0.4);
    pcm.tone(0, 0.08, hz(91), hz(91), 0.5f, Wave::Triangle, 0.2);
    pcm.tone(0.07, 0.33, hz(96), hz(96), 0.6f, Wave::Triangle, 0.12);
    pcm.tone(0.07, 0.33, hz(108), hz(108), 0.15f, Wave::Sine, 0.06);
    return clip("coin", pcm, 0.7f);
}

std::shared_ptr<AudioClip> makeBlast() {
    PcmBuffer pcm(1.0);
    pcm.noise(0, 1.0, 1.0f, 0.3f, 0.25, 3);
    pcm.noise(0, 0.15, 0.6f, 0.9f, 0.04, 4);
    pcm.tone(0, 0.8, 90, 28, 0.9f, Wave::Sine, 0.22);
    return clip("blast", pcm);
}

std::shared_ptr<AudioClip> makeMuscles() {
    PcmBuffer pcm(1.4);
    pcm.tone(0, 1.1, 110, 440, 0.35f, Wave::Saw, 10, 0.3);
    pcm.tone(0, 1.1, 220, 880, 0.25f, Wave::Triangle, 10, 0.3);
    pcm.noise(0, 1.1, 0.3f, 0.15f, 10, 5, 0.6);
    for (const int note : {72, 76, 79, 84}) {
        pcm.tone(1.05, 0.35, hz(note), hz(note), 0.3f, Wave::Triangle, 0.15);
    }
    return clip("muscles", pcm);
}

// Two bands of noise that swell and fade like a hall of voices; every swell divides the loop.
std::shared_ptr<AudioClip> makeCrowd() {
    constexpr double length = 4.0;
    PcmBuffer pcm(length, true);
    pcm.noise(0, length, 1.0f, 0.06f, 1e9, 6);
    pcm.noise(0, length, 0.5f, 0.25f, 1e9, 7);
    pcm.shape([](double t) {
        const double w = 2 * std::numbers::pi * t / length;
        return static_cast<float>(0.6 + 0.25 * std::sin(w) + 0.15 * std::sin(3 * w + 1.0));
    });
    return clip("crowd", pcm, 0.6f);
}

std::shared_ptr<AudioClip> makeWin() {
    PcmBuffer pcm(1.8);
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.11 * i;
        pcm.tone(at, 0.3, hz(arpeggio[i]), hz(arpeggio[i]), 0.5f, Wave::Square, 0.18);
    }
    for (const int note : {72, 76, 79, 84}) {
        pcm.tone(0.45, 1.3, hz(note), hz(note), 0.3f, Wave::Triangle, 0.6);
    }
    return clip("win", pcm);
}

std::shared_ptr<AudioClip> makeFail() {
    PcmBuffer pcm(1.5);
    const int steps[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        pcm.tone(0.28 * i, 0.27, hz(steps[i]), hz(steps[i]), 0.5f, Wave::Square, 0.4);
    }
    pcm.tone(0.84, 0.65, hz(64), hz(61), 0.5f, Wave::Square, 0.5);
    return clip("fail", pcm, 0.8f);
}

std::shared_ptr<AudioClip> makeClick() {
    PcmBuffer pcm(0.06);
    pcm.tone(0, 0.05, 1800, 1100, 0.8f, Wave::Sine, 0.012);
    pcm.noise(0, 0.01, 0.3f, 1.0f, 0.003, 8);
    return clip("click", pcm, 0.6f);
}

std::shared_ptr<AudioClip> makeUpgrade() {
    PcmBuffer pcm(0.55);
    pcm.tone(0, 0.14, hz(76), hz(76), 0.5f, Wave::Triangle, 0.1);
    pcm.tone(0.1, 0.45, hz(83), hz(88), 0.6f, Wave::Triangle, 0.16);
    pcm.tone(0.1, 0.45, hz(95), hz(100), 0.15f, Wave::Sine, 0.1);
    return clip("upgrade", pcm);
}

std::shared_ptr<AudioClip> makeRefused() {
    PcmBuffer pcm(0.26);
    pcm.tone(0, 0.1, 190, 170, 0.5f, Wave::Square, 0.06);
    pcm.tone(0.13, 0.12, 150, 130, 0.5f, Wave::Square, 0.08);
    return clip("refused", pcm, 0.5f);
}

// A minor four-chord loop: bass on the beats and the offbeat octave, kick on every beat, a
// hat between them and chord stabs on the backbeat.
std::shared_ptr<AudioClip> makeMusic() {
    constexpr double beat = 0.5;
    constexpr int beats = 16;
    PcmBuffer pcm(beat * beats, true);
    const int roots[] = {45, 41, 48, 43}; // A, F, C, G
    const int thirds[] = {3, 4, 4, 4};
    for (int b = 0; b < beats; ++b) {
        const double at = beat * b;
        const int bar = b / 4;
        const int root = roots[bar];
        pcm.tone(at, 0.4, hz(root), hz(root), 0.55f, Wave::Triangle, 0.25);
        pcm.tone(at + beat / 2, 0.22, hz(root + 12), hz(root + 12), 0.35f, Wave::Triangle, 0.12);
        pcm.tone(at, 0.25, 120, 42, 0.8f, Wave::Sine, 0.08);
        pcm.noise(at + beat / 2, 0.06, 0.18f, 0.9f, 0.015, 100 + static_cast<std::uint32_t>(b));
        if (b % 2 == 1) {
            for (const int interval : {12, 12 + thirds[bar], 19}) {
                const double f = hz(root + interval + 12);
                pcm.tone(at, 0.3, f, f, 0.14f, Wave::Square, 0.12);
            }
        }
    }
    return clip("music", pcm, 0.8f);
}

} // namespace

const SoundBank& SoundBank::get() {
    static const SoundBank bank{makePunch(),   makeCoin(),    makeBlast(), makeMuscles(),
                                makeCrowd(),   makeWin(),     makeFail(),  makeClick(),
                                makeUpgrade(), makeRefused(), makeMusic()};
    return bank;
}

} // namespace brawn::content
