/*
 * Composes the game's sounds from code, driven by one table of recipes. makeBank() walks the table
 * to create each clip with its length, and synthesise() walks it again to compose, scale and store
 * the samples. Both passes size a clip with PcmBuffer::samplesFor from the same seconds, so the
 * announced length and the samples agree.
 */
#include "content/audio/sound_bank.h"

#include <cmath>
#include <mutex>
#include <numbers>
#include <string>

#include "content/audio/pcm_buffer.h"
#include "platform/audio/audio_clip.h"

namespace brawn::content {

namespace {

using Wave = PcmBuffer::Wave;

constexpr double crowdSeconds = 4.0;
constexpr double musicBeat = 0.5;
constexpr int musicBeats = 16;

// A MIDI note number in hertz.
double hz(int note) {
    // Twelve notes double the pitch: 69 is 440 Hz, 81 is 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Three layers start together: a falling thump, a short slap of noise and a 10 ms tick of white
// noise.
void composePunch(PcmBuffer& pcm) {
    pcm.tone(0, 0.22, 160, 48, 1.0f, Wave::Sine, 0.07);
    pcm.noise(0, 0.08, 0.9f, 0.5f, 0.02, 1);
    pcm.noise(0, 0.01, 0.5f, 1.0f, 0.004, 2);
}

// The second note enters 10 ms before the first ends, so no gap is heard, and its overtone is an
// octave up (108 against 96). Both end at 0.4, the clip's length.
void composeCoin(PcmBuffer& pcm) {
    pcm.tone(0, 0.08, hz(91), hz(91), 0.5f, Wave::Triangle, 0.2);
    pcm.tone(0.07, 0.33, hz(96), hz(96), 0.6f, Wave::Triangle, 0.12);
    pcm.tone(0.07, 0.33, hz(108), hz(108), 0.15f, Wave::Sine, 0.06);
}

void composeBlast(PcmBuffer& pcm) {
    pcm.noise(0, 1.0, 1.0f, 0.3f, 0.25, 3);
    pcm.noise(0, 0.15, 0.6f, 0.9f, 0.04, 4);
    pcm.tone(0, 0.8, 90, 28, 0.9f, Wave::Sine, 0.22);
}

// A decay of 10 seconds hardly shows in 1.1 seconds (about 0.9 is left), so the slow attack shapes
// the rise. The chord enters at 1.05, just before the rise stops, and ends with the clip at 1.4.
void composeMuscles(PcmBuffer& pcm) {
    pcm.tone(0, 1.1, 110, 440, 0.35f, Wave::Saw, 10, 0.3);
    pcm.tone(0, 1.1, 220, 880, 0.25f, Wave::Triangle, 10, 0.3);
    pcm.noise(0, 1.1, 0.3f, 0.15f, 10, 5, 0.6);
    for (const int note : {72, 76, 79, 84}) {
        pcm.tone(1.05, 0.35, hz(note), hz(note), 0.3f, Wave::Triangle, 0.15);
    }
}

// Two bands of noise that swell and fade like a hall of voices; every swell divides the loop.
void composeCrowd(PcmBuffer& pcm) {
    constexpr double length = crowdSeconds;
    // So long a decay keeps the noise level, leaving the swell to the gain below.
    pcm.noise(0, length, 1.0f, 0.06f, 1e9, 6);
    pcm.noise(0, length, 0.5f, 0.25f, 1e9, 7);
    pcm.shape([](double t) {
        // w makes one turn per loop and 3w makes three, so the gain ends where it began. It stays
        // between 0.2 and 1.
        const double w = 2 * std::numbers::pi * t / length;
        return static_cast<float>(0.6 + 0.25 * std::sin(w) + 0.15 * std::sin(3 * w + 1.0));
    });
}

// The last arpeggio note runs from 0.33 to 0.63 and overlaps the chord, which starts at 0.45 and
// ends at 1.75, inside the 1.8 second clip.
void composeWin(PcmBuffer& pcm) {
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.11 * i;
        pcm.tone(at, 0.3, hz(arpeggio[i]), hz(arpeggio[i]), 0.5f, Wave::Square, 0.18);
    }
    for (const int note : {72, 76, 79, 84}) {
        pcm.tone(0.45, 1.3, hz(note), hz(note), 0.3f, Wave::Triangle, 0.6);
    }
}

void composeFail(PcmBuffer& pcm) {
    const int steps[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        pcm.tone(0.28 * i, 0.27, hz(steps[i]), hz(steps[i]), 0.5f, Wave::Square, 0.4);
    }
    // Starts at 0.84, the next step of 0.28, and slides down three semitones instead of holding
    // its note.
    pcm.tone(0.84, 0.65, hz(64), hz(61), 0.5f, Wave::Square, 0.5);
}

void composeClick(PcmBuffer& pcm) {
    pcm.tone(0, 0.05, 1800, 1100, 0.8f, Wave::Sine, 0.012);
    pcm.noise(0, 0.01, 0.3f, 1.0f, 0.003, 8);
}

void composeUpgrade(PcmBuffer& pcm) {
    pcm.tone(0, 0.14, hz(76), hz(76), 0.5f, Wave::Triangle, 0.1);
    // Both voices climb five semitones and stay an octave apart.
    pcm.tone(0.1, 0.45, hz(83), hz(88), 0.6f, Wave::Triangle, 0.16);
    pcm.tone(0.1, 0.45, hz(95), hz(100), 0.15f, Wave::Sine, 0.1);
}

void composeRefused(PcmBuffer& pcm) {
    pcm.tone(0, 0.1, 190, 170, 0.5f, Wave::Square, 0.06);
    pcm.tone(0.13, 0.12, 150, 130, 0.5f, Wave::Square, 0.08);
}

// A minor four-chord loop: bass on the beats and the offbeat octave, kick on every beat, a
// hat between them and chord stabs on the backbeat.
void composeMusic(PcmBuffer& pcm) {
    constexpr double beat = musicBeat;
    constexpr int beats = musicBeats;
    const int roots[] = {45, 41, 48, 43}; // A, F, C, G
    const int thirds[] = {3, 4, 4, 4};
    for (int b = 0; b < beats; ++b) {
        const double at = beat * b;
        // Four beats to a bar, so 16 beats give bars 0 to 3. More beats would need more entries in
        // `roots` and `thirds`.
        const int bar = b / 4;
        const int root = roots[bar];
        pcm.tone(at, 0.4, hz(root), hz(root), 0.55f, Wave::Triangle, 0.25);
        pcm.tone(at + beat / 2, 0.22, hz(root + 12), hz(root + 12), 0.35f, Wave::Triangle, 0.12);
        pcm.tone(at, 0.25, 120, 42, 0.8f, Wave::Sine, 0.08);
        // A seed for each beat makes the hats differ slightly, and starting at 100 keeps clear of
        // the seeds used by the other sounds.
        pcm.noise(at + beat / 2, 0.06, 0.18f, 0.9f, 0.015, 100 + static_cast<std::uint32_t>(b));
        if (b % 2 == 1) {
            // Root, third and fifth, two octaves above the bass: in the first bar 69, 72 and 76
            // over a bass of 45.
            for (const int interval : {12, 12 + thirds[bar], 19}) {
                const double f = hz(root + interval + 12);
                pcm.tone(at, 0.3, f, f, 0.14f, Wave::Square, 0.12);
            }
        }
    }
}

// How each clip of the bank is made: its length, whether it loops, the peak it is scaled to.
struct Recipe {
    // A pointer to member lets both passes reach the right field from the table. A field without a
    // row here would stay null.
    std::shared_ptr<AudioClip> SoundBank::*clip;
    const char* name;
    double seconds;
    bool loops;
    float peak;
    void (*compose)(PcmBuffer&);
};

const Recipe recipes[] = {
    {&SoundBank::punch, "punch", 0.25, false, 0.9f, composePunch},
    {&SoundBank::coin, "coin", 0.4, false, 0.7f, composeCoin},
    {&SoundBank::blast, "blast", 1.0, false, 0.9f, composeBlast},
    {&SoundBank::muscles, "muscles", 1.4, false, 0.9f, composeMuscles},
    {&SoundBank::crowd, "crowd", crowdSeconds, true, 0.6f, composeCrowd},
    {&SoundBank::win, "win", 1.8, false, 0.9f, composeWin},
    {&SoundBank::fail, "fail", 1.5, false, 0.8f, composeFail},
    {&SoundBank::click, "click", 0.06, false, 0.6f, composeClick},
    {&SoundBank::upgrade, "upgrade", 0.55, false, 0.9f, composeUpgrade},
    {&SoundBank::refused, "refused", 0.26, false, 0.5f, composeRefused},
    {&SoundBank::music, "music", musicBeat* musicBeats, true, 0.8f, composeMusic},
};

SoundBank makeBank() {
    SoundBank bank;
    for (const Recipe& r : recipes) {
        // The length comes from the whole number of samples, not from `seconds`, so rounding
        // cannot make the two differ.
        bank.*r.clip = std::make_shared<AudioClip>(
            r.name, static_cast<double>(PcmBuffer::samplesFor(r.seconds)) / AudioClip::sampleRate);
    }
    return bank;
}

} // namespace

const SoundBank& SoundBank::get() {
    static const SoundBank bank = makeBank();
    return bank;
}

void SoundBank::synthesise() {
    static std::once_flag once;
    std::call_once(once, [] {
        // get() creates the clips if nobody has yet. The bank is const, but that covers its
        // pointers and not the clips, so their samples can still be set.
        const SoundBank& bank = get();
        for (const Recipe& r : recipes) {
            PcmBuffer pcm(r.seconds, r.loops);
            r.compose(pcm);
            pcm.normalise(r.peak);
            (bank.*r.clip)->setSamples(pcm.take());
        }
    });
}

} // namespace brawn::content
