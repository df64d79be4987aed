// Makes the game's sounds in code: a few generators that are enough for clicks, hooves,
// chimes and effects. Every clip fades in and out over a few milliseconds so that it
// starts and ends without a click. Out-of-range arguments are logged and clamped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "AudioClip.h"
#include "engine/Log.h"

namespace audio {

class Synth {
public:
    static constexpr int kDefaultSampleRate = 22050;
    static constexpr float kLongestClip = 30;  // seconds

    explicit Synth(engine::Log& log, int sampleRate = kDefaultSampleRate);
    int sampleRate() const { return sampleRate_; }

    ClipRef Silence(std::string name, float seconds) const;
    // A sine at `frequency` hertz.
    ClipRef Tone(std::string name, float frequency, float seconds, float amplitude = 0.5f) const;
    // A sine gliding from one frequency to another.
    ClipRef Sweep(std::string name, float fromHz, float toHz, float seconds,
                  float amplitude = 0.5f) const;
    // White noise dying away; the same seed makes the same clip.
    ClipRef NoiseBurst(std::string name, float seconds, float amplitude = 0.5f,
                       std::uint32_t seed = 1) const;
    // One hoof on hard ground: a short knock over a low thump, 0.09 s.
    ClipRef HoofClick(std::string name, float amplitude = 0.6f) const;
    // A bell-like chord of inharmonic partials that rings out.
    ClipRef Chime(std::string name, float frequency, float seconds, float amplitude = 0.4f) const;

private:
    float Seconds(std::string_view clip, float seconds) const;
    float Frequency(std::string_view clip, float hz) const;
    float Amplitude(std::string_view clip, float amplitude) const;
    std::size_t Count(float seconds) const;
    // A sine gliding linearly in frequency; the arguments are checked already.
    ClipRef Oscillate(std::string name, float fromHz, float toHz, float seconds,
                      float amplitude) const;
    ClipRef Finish(std::string name, std::vector<float> samples) const;

    engine::Log& log_;
    int sampleRate_;
};

}  // namespace audio
