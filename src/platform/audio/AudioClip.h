// A sound: mono float samples at a sample rate, with a name for the log and the tests. The
// game's sounds are made in code (see Synth) and shared, immutable, between sources.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class AudioClip;
using ClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Samples outside [-1, 1] are clamped and non-finite ones become silence.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    static ClipRef Make(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    // Seconds.
    float length() const { return static_cast<float>(samples_.size()) / sampleRate_; }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace audio
