#pragma once

#include <string>
#include <vector>

namespace brawn {

// A sound: its name, its length, and, once synthesised by the content or loaded by the
// front-end, its samples (mono floats at 44100 Hz). The length alone decides how long a
// source plays it, so the headless game needs no samples. Held by std::shared_ptr<AudioClip>.
class AudioClip {
public:
    static constexpr int sampleRate = 44100;

    // A negative length raises std::invalid_argument.
    AudioClip(std::string name, double lengthSeconds);
    // The length follows from the samples.
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    // Seconds.
    double length() const { return length_; }
    bool hasSamples() const { return !samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }
    // Replaces the samples; the length becomes theirs (and is not written when it is already).
    void setSamples(std::vector<float> samples);

private:
    std::string name_;
    double length_;
    std::vector<float> samples_;
};

} // namespace brawn
