// The output of headless runs: no device. It lets the voices keep time, remembers which
// sounds started and ended, and, when asked, keeps the mixed samples for tests to read.
#pragma once

#include <vector>

#include "AudioOutput.h"

namespace audio {

class NullOutput final : public AudioOutput {
public:
    static constexpr int kDefaultSampleRate = 48000;
    static constexpr std::size_t kMaxEvents = 4096;  // the older half goes when full

    enum class EventKind { Started, Finished, Stopped };
    struct Event {
        EventKind kind;
        VoiceInfo voice;
    };

    explicit NullOutput(int sampleRate = kDefaultSampleRate);

    int sampleRate() const override { return sampleRate_; }
    bool wantsSamples() const override { return capture_; }
    void Submit(std::span<const float> samples) override;
    void VoiceStarted(const VoiceInfo& voice) override;
    void VoiceEnded(const VoiceInfo& voice, VoiceEnd how) override;

    // Off by default: a long headless run would otherwise keep every sample it ever mixed.
    void SetCapture(bool on) { capture_ = on; }
    const std::vector<float>& captured() const { return captured_; }
    const std::vector<Event>& events() const { return events_; }
    void Clear();

private:
    void Record(Event event);

    int sampleRate_;
    bool capture_ = false;
    std::vector<float> captured_;
    std::vector<Event> events_;
};

}  // namespace audio
