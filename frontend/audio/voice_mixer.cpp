/*
 * Keeps the list of playing voices and sums them into the output buffer. Commands add, change or
 * remove voices through apply(), and mix() then advances each one and drops those that have ended.
 * New voices go to the back of the list, so its order is also their age.
 */
#include "frontend/audio/voice_mixer.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"

namespace brawn::frontend {

void VoiceMixer::apply(const MixerCommand& c) {
    switch (c.kind) {
    case MixerCommand::Kind::Start:
        // Only the main voice is replaced; the source's one-shots play on. Removing it first also
        // frees its place before add() checks the limit.
        std::erase_if(voices_, [&](const Voice& v) { return v.source == c.source && v.main; });
        add({c.source, c.clip, 0, c.loop, c.volume, true});
        break;
    case MixerCommand::Kind::OneShot:
        add({c.source, c.clip, 0, false, c.volume, false});
        break;
    case MixerCommand::Kind::Stop:
        std::erase_if(voices_, [&](const Voice& v) { return v.source == c.source; });
        break;
    case MixerCommand::Kind::Change:
        for (Voice& v : voices_) {
            if (v.source == c.source && v.main) {
                v.loop = c.loop;
                v.volume = c.volume;
            }
        }
        break;
    }
}

void VoiceMixer::add(Voice voice) {
    // mix() reads sample 0 after a loop wraps, so a clip without samples must not get in.
    if (!voice.clip || !voice.clip->hasSamples()) {
        return;
    }
    if (voices_.size() >= maxVoices) {
        const auto oldest =
            std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.main; });
        // All voices are main ones, so the new sound is dropped.
        if (oldest == voices_.end()) {
            return;
        }
        voices_.erase(oldest);
    }
    voices_.push_back(std::move(voice));
}

void VoiceMixer::mix(std::span<float> out, int channels) {
    std::fill(out.begin(), out.end(), 0.0f);
    const auto width = static_cast<std::size_t>(std::max(channels, 1));
    const std::size_t frames = out.size() / width;
    for (Voice& v : voices_) {
        const std::vector<float>& samples = v.clip->samples();
        for (std::size_t f = 0; f < frames; ++f) {
            // Checked before each read, so a loop wraps in the middle of a buffer without a gap.
            if (v.position >= samples.size()) {
                if (!v.loop) {
                    break;
                }
                v.position = 0;
            }
            const float s = samples[v.position++] * v.volume;
            for (std::size_t ch = 0; ch < width; ++ch) {
                out[f * width + ch] += s;
            }
        }
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.loop && v.position >= v.clip->samples().size(); });
    for (float& s : out) {
        // Two voices at 0.8 add up to 1.6, which becomes 1.
        s = std::clamp(s, -1.0f, 1.0f);
    }
}

} // namespace brawn::frontend
