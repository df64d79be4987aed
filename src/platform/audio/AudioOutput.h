// Where the mixer's sound goes: a device, or nothing at all in headless runs and tests. The
// AudioSystem calls these on the main thread, once per frame after the frame's voices moved.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace audio {

// One playing sound, as the output hears about it.
struct VoiceInfo {
    std::uint64_t id = 0;
    std::string clip;
    std::string source;  // name of the object whose source plays it
    bool oneShot = false;
};

enum class VoiceEnd {
    Finished,  // reached the end of its clip
    Stopped,   // stopped, disabled or destroyed before that
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual int sampleRate() const = 0;
    // False lets the mixer skip the arithmetic and only keep the voices' time.
    virtual bool wantsSamples() const { return true; }
    // This frame's mixed mono samples, each in [-1, 1].
    virtual void Submit(std::span<const float> samples) = 0;
    virtual void VoiceStarted(const VoiceInfo& /*voice*/) {}
    virtual void VoiceEnded(const VoiceInfo& /*voice*/, VoiceEnd /*how*/) {}
};

}  // namespace audio
