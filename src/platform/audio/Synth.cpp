/*
 * Builds clips by computing samples one by one from sines, seeded noise and exponential decays.
 * Each public generator first passes its arguments through the checks, which log and replace
 * unusable values, then fills a buffer of Count samples. Finish fades the ends and wraps the
 * buffer in a shared clip; Silence goes straight to the clip, as fading zeros changes nothing. The
 * name is needed by the checks' log lines, so it is moved away only in the last step.
 */
#include "Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace audio {

namespace {

constexpr float kTwoPi = 2 * engine::kPi;
constexpr float kEdgeSeconds = 0.004f;  // fade in and out, against clicks

// Small and deterministic: the game's Random is for the game's choices, not for waveforms.
float NextNoise(std::uint32_t& state) {
    // A 32-bit xorshift step. Dividing by 2^31 and subtracting 1 maps the state to about -1 to 1;
    // a state of 2^31 gives 0.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

}  // namespace

Synth::Synth(engine::Log& log, int sampleRate)
    : log_(log), sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {
    if (sampleRate <= 0) {
        log_.Error(fmt::format("Synth: sample rate {} is not usable; using {}", sampleRate,
                               kDefaultSampleRate));
    }
}

float Synth::Seconds(std::string_view clip, float seconds) const {
    if (std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestClip)
        return seconds;
    // A finite length goes to the nearest bound, so 40 s becomes 30 s and -1 s becomes 0. NaN and
    // infinity have no sensible nearest value and give an empty clip.
    const float fixed = std::isfinite(seconds) ? engine::Clamp(seconds, 0, kLongestClip) : 0.0f;
    log_.Error(fmt::format("Synth: clip '{}' cannot last {} s; using {} s", clip, seconds, fixed));
    return fixed;
}

float Synth::Frequency(std::string_view clip, float hz) const {
    // Half the sample rate is the limit for a sine that can be represented. At 22050 Hz that is
    // 11025, so a request for 15000 Hz is lowered to 11024 and one for 0 Hz raised to 20.
    const float nyquist = static_cast<float>(sampleRate_) / 2;
    if (std::isfinite(hz) && hz > 0 && hz < nyquist)
        return hz;
    const float fixed = std::isfinite(hz) ? engine::Clamp(hz, 20, nyquist - 1) : 440.0f;
    log_.Error(fmt::format("Synth: clip '{}' cannot sound at {} Hz; using {} Hz", clip, hz, fixed));
    return fixed;
}

float Synth::Amplitude(std::string_view clip, float amplitude) const {
    if (std::isfinite(amplitude) && amplitude >= 0 && amplitude <= 1)
        return amplitude;
    const float fixed = std::isfinite(amplitude) ? engine::Clamp01(amplitude) : 0.5f;
    log_.Error(
        fmt::format("Synth: clip '{}' cannot have amplitude {}; using {}", clip, amplitude, fixed));
    return fixed;
}

// Rounds to the nearest sample: 0.004 s at 22050 Hz is 88.2, so 88.
std::size_t Synth::Count(float seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate_)));
}

// Applies the short fade at both ends and wraps the samples into a clip.
ClipRef Synth::Finish(std::string name, std::vector<float> samples) const {
    // Half the clip is the most each fade may take, so the two never overlap: a clip of 100
    // samples fades over 50 at each end, not 88. With no samples, or just one, the loop does not
    // run.
    const std::size_t edge = std::min(Count(kEdgeSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < edge; ++i) {
        // The gain starts at 0, which makes the outermost sample at both ends exactly silent.
        const float g = static_cast<float>(i) / static_cast<float>(edge);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
    return AudioClip::Make(std::move(name), sampleRate_, std::move(samples));
}

ClipRef Synth::Silence(std::string name, float seconds) const {
    const std::size_t n = Count(Seconds(name, seconds));
    return AudioClip::Make(std::move(name), sampleRate_, std::vector<float>(n, 0.0f));
}

ClipRef Synth::Tone(std::string name, float frequency, float seconds, float amplitude) const {
    const float f = Frequency(name, frequency);
    const float len = Seconds(name, seconds);
    const float a = Amplitude(name, amplitude);
    // Equal start and end frequencies make the glide a steady tone.
    return Oscillate(std::move(name), f, f, len, a);
}

ClipRef Synth::Sweep(std::string name, float fromHz, float toHz, float seconds,
                     float amplitude) const {
    const float from = Frequency(name, fromHz);
    const float to = Frequency(name, toHz);
    const float len = Seconds(name, seconds);
    const float a = Amplitude(name, amplitude);
    return Oscillate(std::move(name), from, to, len, a);
}

ClipRef Synth::Oscillate(std::string name, float fromHz, float toHz, float seconds,
                         float amplitude) const {
    const std::size_t n = Count(seconds);
    std::vector<float> samples(n);
    const float dt = 1.0f / static_cast<float>(sampleRate_);
    double phase = 0;  // accumulated, so the glide has no jumps
    for (std::size_t i = 0; i < n; ++i) {
        // Runs from 0 at the first sample to 1 at the last, so the glide reaches its target
        // exactly; a single sample would otherwise divide by zero.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        samples[i] = amplitude * static_cast<float>(std::sin(phase));
        // Each sample adds its own frequency's share of a turn: 440 Hz at 22050 Hz adds about
        // 0.125 radians.
        phase += kTwoPi * engine::LerpF(fromHz, toHz, t) * dt;
    }
    return Finish(std::move(name), std::move(samples));
}

ClipRef Synth::NoiseBurst(std::string name, float seconds, float amplitude,
                          std::uint32_t seed) const {
    const float a = Amplitude(name, amplitude);
    const std::size_t n = Count(Seconds(name, seconds));
    std::vector<float> samples(n);
    std::uint32_t state = seed ? seed : 1;  // xorshift never leaves 0
    for (std::size_t i = 0; i < n; ++i) {
        // Time as a fraction of the clip, so the noise dies away by the same amount whatever the
        // length.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        samples[i] = a * NextNoise(state) * std::exp(-6.9f * t);  // about -60 dB at the end
    }
    return Finish(std::move(name), std::move(samples));
}

ClipRef Synth::HoofClick(std::string name, float amplitude) const {
    const float a = Amplitude(name, amplitude);
    const std::size_t n = Count(0.09f);
    std::vector<float> samples(n);
    // A fixed seed, so each call gives the same noise at a given sample rate.
    std::uint32_t state = 0x9e3779b9u;
    const float dt = 1.0f / static_cast<float>(sampleRate_);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) * dt;
        // The knock fades five times faster than the thump: after 30 ms it is down to about 0.7%
        // while the thump still has 37%. The weights below add up to 1, which keeps the sum within
        // the amplitude.
        const float knock = NextNoise(state) * std::exp(-t / 0.006f);
        const float thump = std::sin(kTwoPi * 110.0f * t) * std::exp(-t / 0.03f);
        samples[i] = a * (0.6f * knock + 0.4f * thump);
    }
    return Finish(std::move(name), std::move(samples));
}

ClipRef Synth::Chime(std::string name, float frequency, float seconds, float amplitude) const {
    const float f = Frequency(name, frequency);
    const float a = Amplitude(name, amplitude);
    const float len = Seconds(name, seconds);
    const std::size_t n = Count(len);
    struct Partial {
        float ratio, gain, decay;
    };
    // The gains add up to 1, so the partials together cannot exceed the amplitude. Higher partials
    // decay faster, leaving mostly the base note in the tail.
    constexpr Partial kPartials[] = {{1.0f, 0.6f, 1.0f}, {2.76f, 0.25f, 1.8f}, {5.4f, 0.15f, 3.0f}};
    std::vector<float> samples(n);
    const float dt = 1.0f / static_cast<float>(sampleRate_);
    const float nyquist = static_cast<float>(sampleRate_) / 2;
    // Keeps the divisor in the decay away from zero for extremely short clips.
    const float span = std::max(len, 1e-3f);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) * dt;
        float v = 0;
        for (const Partial& p : kPartials) {
            // With a base of 3000 Hz at a 22050 Hz rate, the second partial at 8280 Hz stays, but
            // the third at 16200 Hz is above 11025 and is left out.
            if (f * p.ratio >= nyquist)
                continue;  // would fold back as noise
            // Decay is measured against the clip's length: the base partial ends near e^-5, about
            // 0.7%, and the highest near e^-15.
            v += p.gain * std::sin(kTwoPi * f * p.ratio * t) * std::exp(-5.0f * p.decay * t / span);
        }
        samples[i] = a * v;
    }
    return Finish(std::move(name), std::move(samples));
}

}  // namespace audio
