/*
 * Builds immutable, shared audio clips whose samples are finite and lie within -1 to 1.
 */
#include "AudioClip.h"

#include <cassert>
#include <cmath>

namespace audio {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 1),
      samples_(std::move(samples)) {
    // Builds with NDEBUG drop this assert, and the fallback rate of 1 then applies.
    assert(sampleRate > 0 && "an audio clip needs a positive sample rate");
    for (float& s : samples_) {
        // NaN and infinities become silence; 1.5 becomes 1.
        s = std::isfinite(s) ? (s < -1 ? -1 : (s > 1 ? 1 : s)) : 0.0f;
    }
}

ClipRef AudioClip::Make(std::string name, int sampleRate, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, std::move(samples));
}

}  // namespace audio
