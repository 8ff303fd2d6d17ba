#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace brawn {

AudioClip::AudioClip(std::string name, double lengthSeconds)
    : name_(std::move(name)), length_(lengthSeconds) {
    if (!(lengthSeconds >= 0)) {
        throw std::invalid_argument("audio clip '" + name_ + "' needs a length of 0 or more");
    }
}

AudioClip::AudioClip(std::string name, std::vector<float> samples) : AudioClip(std::move(name), 0) {
    setSamples(std::move(samples));
}

void AudioClip::setSamples(std::vector<float> samples) {
    samples_ = std::move(samples);
    // Samples that fit the length leave it unwritten, so the game may read the length while
    // another thread hands a clip made with its length first its samples.
    const double length = static_cast<double>(samples_.size()) / sampleRate;
    if (length != length_) {
        length_ = length;
    }
}

} // namespace brawn
