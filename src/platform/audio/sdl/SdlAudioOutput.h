// The desktop's sound: an SDL audio device fed through a lock-free ring. SDL calls the
// device callback on its own audio thread; the callback only pops samples from the ring
// (silence when it runs dry), everything else happens on the main thread.
//
// Without a usable device (no sound card, a CI machine) it logs one line and stays silent:
// the mixer then skips mixing and the game runs on.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "SampleRing.h"
#include "audio/AudioOutput.h"
#include "engine/Log.h"

namespace audio::sdl {

class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kDefaultSampleRate = 48000;
    static constexpr float kRingSeconds = 0.25f;  // how far the game may run ahead of the device

    explicit SdlAudioOutput(engine::Log& log, int sampleRate = kDefaultSampleRate);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool isOpen() const { return device_ != 0; }
    // The device's rate once open (it may differ from the one asked for).
    int sampleRate() const override { return sampleRate_; }
    bool wantsSamples() const override { return isOpen(); }
    void Submit(std::span<const float> samples) override;

    // Samples the device has taken from the ring so far.
    std::size_t samplesPlayed() const { return played_.load(std::memory_order_relaxed); }
    // Samples that did not fit because the device fell behind.
    std::size_t samplesDropped() const { return dropped_; }

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    void Fill(float* out, std::size_t count);  // the audio thread

    engine::Log& log_;
    int sampleRate_;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    std::unique_ptr<SampleRing> ring_;
    std::size_t dropped_ = 0;
    bool toldDropping_ = false;
    std::atomic<std::size_t> played_{0};
    // Audio thread only: after running dry, wait for a little reserve before playing again,
    // so that one late frame does not become a stutter.
    std::size_t reserve_ = 0;
    bool primed_ = false;
};

}  // namespace audio::sdl
