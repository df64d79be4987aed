/*
 * Connects the game's mix to an SDL device through a ring that exists only once the device has
 * opened. The constructor opens the device paused, sizes the ring from what SDL granted and only
 * then unpauses, so the callback finds a ring from its first run. After that Submit pushes on the
 * caller's thread while Fill pops on SDL's, and the destructor closes the device before the ring
 * member is freed.
 */
#include "SdlAudioOutput.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace audio::sdl {

SdlAudioOutput::SdlAudioOutput(engine::Log& log, int sampleRate)
    : log_(log), sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Error(
            fmt::format("Audio: no sound device ({}); the game stays silent", SDL_GetError()));
        return;
    }
    ownsSubsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request; SDL converts format and channels itself, so Fill
    // can treat the stream as mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        log_.Error(
            fmt::format("Audio: the sound device could not be opened ({}); the game "
                        "stays silent",
                        SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return;
    }
    sampleRate_ = have.freq;
    reserve_ = std::size_t{have.samples} * 2;
    // At 48000 Hz this is 12000 samples; with 1024-sample device buffers the reserve is 2048, so
    // 12000 wins over 4096. The doubled reserve matters for large device buffers: Fill could never
    // start if the ring held less than the reserve.
    const auto capacity = static_cast<std::size_t>(static_cast<float>(sampleRate_) * kRingSeconds);
    ring_ = std::make_unique<SampleRing>(std::max(capacity, reserve_ * 2));
    SDL_PauseAudioDevice(device_, 0);  // the callback may run from here on
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);  // waits for a running callback
    if (ownsSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Submit(std::span<const float> samples) {
    if (!ring_)
        return;
    const std::size_t taken = ring_->Push(samples);
    if (taken == samples.size())
        return;
    dropped_ += samples.size() - taken;
    if (!toldDropping_) {
        toldDropping_ = true;
        log_.Error("Audio: the sound device falls behind the game; dropping samples");
    }
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    static_cast<SdlAudioOutput*>(self)->Fill(reinterpret_cast<float*>(stream),
                                             static_cast<std::size_t>(bytes) / sizeof(float));
}

void SdlAudioOutput::Fill(float* out, std::size_t count) {
    std::size_t got = 0;
    if (primed_ || ring_->size() >= reserve_) {
        primed_ = true;
        got = ring_->Pop({out, count});
        played_.fetch_add(got, std::memory_order_relaxed);
    }
    // Even a partly filled buffer counts as running dry.
    if (got < count) {
        std::fill(out + got, out + count, 0.0f);
        primed_ = false;
    }
}

}  // namespace audio::sdl
