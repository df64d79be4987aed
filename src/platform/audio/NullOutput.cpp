/*
 * Stands in for a device by logging voice starts and ends in memory and, while capture is on,
 * appending each submitted block to one growing buffer.
 */
#include "NullOutput.h"

#include <cassert>

namespace audio {

NullOutput::NullOutput(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 1) {
    assert(sampleRate > 0 && "an output needs a positive sample rate");
}

void NullOutput::Submit(std::span<const float> samples) {
    if (capture_)
        captured_.insert(captured_.end(), samples.begin(), samples.end());
}

void NullOutput::VoiceStarted(const VoiceInfo& voice) {
    Record({EventKind::Started, voice});
}

void NullOutput::VoiceEnded(const VoiceInfo& voice, VoiceEnd how) {
    Record({how == VoiceEnd::Finished ? EventKind::Finished : EventKind::Stopped, voice});
}

void NullOutput::Record(Event event) {
    // Dropping 2048 events at once, not one per call, makes the costly shift of the vector rare.
    if (events_.size() >= kMaxEvents) {
        events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    }
    events_.push_back(std::move(event));
}

void NullOutput::Clear() {
    captured_.clear();
    events_.clear();
}

}  // namespace audio
