/*
 * Keeps the list of playing voices and, at each EndDraw, turns the frame's time into a whole
 * number of output samples, mixes that many and hands them to the output. Sources add and remove
 * voices between frames; the mix drops those that finish or whose source has gone. Positions and
 * lengths are counted in output samples, so timing is the same whether or not the output wants the
 * sound itself. The output is told of a start after the voice is in the list and of an end after
 * it has left.
 */
#include "AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "AudioSource.h"
#include "NullOutput.h"
#include "engine/Engine.h"

namespace audio {

AudioSystem::AudioSystem(engine::Engine& engine, std::unique_ptr<AudioOutput> output)
    : engine_(engine), output_(output ? std::move(output) : std::make_unique<NullOutput>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetListenerVolume(float volume) {
    if (!std::isfinite(volume)) {
        engine_.log().Error(
            fmt::format("AudioListener: volume must be a number; kept {}", listenerVolume_));
        return;
    }
    listenerVolume_ = engine::Clamp01(volume);
}

// [SECTION] voices ----------------------------------------------------------------------------

void AudioSystem::Start(AudioSource& source, ClipRef clip, float volumeScale, bool oneShot) {
    Voice v;
    // The names are copied into the voice, so its end can still be reported by name once the
    // source is gone.
    v.info = {nextId_++, clip->name(), source.gameObject().name(), oneShot};
    v.source = engine::Handle<AudioSource>(source);
    const double rate = output_->sampleRate();
    // Converts the clip's length to the output's rate: 11025 samples at 22050 Hz become 24000 at
    // 48000 Hz. This must come before the clip is moved into the voice below.
    v.length = std::llround(static_cast<double>(clip->sampleCount()) * rate / clip->sampleRate());
    v.clip = std::move(clip);
    v.volumeScale = volumeScale;
    voices_.push_back(std::move(v));
    output_->VoiceStarted(voices_.back().info);
}

void AudioSystem::End(std::size_t index, VoiceEnd how) {
    // The info is taken out first because erasing destroys the voice, and the output still needs
    // it afterwards.
    const VoiceInfo info = std::move(voices_[index].info);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
    output_->VoiceEnded(info, how);
}

AudioSystem::Voice* AudioSystem::Main(const AudioSource& source) {
    return const_cast<Voice*>(std::as_const(*this).Main(source));
}

const AudioSystem::Voice* AudioSystem::Main(const AudioSource& source) const {
    for (const Voice& v : voices_) {
        if (!v.info.oneShot && v.source.get() == &source)
            return &v;
    }
    return nullptr;
}

void AudioSystem::PlayMain(AudioSource& source, ClipRef clip) {
    // Ending the old main voice first keeps the source to one main voice, which Main relies on
    // when it returns the first match.
    StopMain(source);
    if (clip)
        Start(source, std::move(clip), 1, false);
}

void AudioSystem::PlayOneShot(AudioSource& source, ClipRef clip, float volumeScale) {
    if (clip)
        Start(source, std::move(clip), volumeScale, true);
}

void AudioSystem::Stop(const AudioSource& source) {
    // Walks backwards because End erases: the voices that shift down have already been visited.
    for (std::size_t i = voices_.size(); i-- > 0;) {
        if (voices_[i].source.get() == &source)
            End(i, VoiceEnd::Stopped);
    }
}

void AudioSystem::StopMain(const AudioSource& source) {
    for (std::size_t i = voices_.size(); i-- > 0;) {
        if (!voices_[i].info.oneShot && voices_[i].source.get() == &source) {
            End(i, VoiceEnd::Stopped);
        }
    }
}

void AudioSystem::SetMainPaused(const AudioSource& source, bool paused) {
    if (Voice* v = Main(source))
        v->paused = paused;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return !v.paused && v.source.get() == &source; });
}

float AudioSystem::MainTime(const AudioSource& source) const {
    const Voice* v = Main(source);
    return v ? static_cast<float>(static_cast<double>(v->position) / output_->sampleRate()) : 0.0f;
}

void AudioSystem::SetMainTime(const AudioSource& source, float seconds) {
    Voice* v = Main(source);
    if (!v)
        return;
    const auto position = std::llround(static_cast<double>(seconds) * output_->sampleRate());
    // The last allowed position is one before the end, so seeking to 5 s in a 48000-sample voice
    // at 48000 Hz lands on 47999. The inner max keeps the upper bound from falling below 0 for an
    // empty clip.
    v->position = std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(v->length - 1, 0));
}

// [SECTION] mixing ----------------------------------------------------------------------------

// Adds one voice to the buffer, reading its clip at the output's rate (linear interpolation).
void AudioSystem::MixVoice(const Voice& voice, float gain, bool loop) {
    const std::vector<float>& in = voice.clip->samples();
    if (in.empty() || voice.length <= 0)
        return;
    // Clip samples per output sample. From 22050 to 48000 Hz it is about 0.459, so output position
    // 3 reads at 1.378: between clip samples 1 and 2, 0.378 of the way along.
    const double step = static_cast<double>(voice.clip->sampleRate()) / output_->sampleRate();
    std::int64_t pos = voice.position;
    for (float& out : buffer_) {
        if (pos >= voice.length) {
            if (!loop)
                break;
            pos = 0;
        }
        const double at = static_cast<double>(pos) * step;
        const auto i = static_cast<std::size_t>(at);
        const float frac = static_cast<float>(at - static_cast<double>(i));
        // Both indexes stop at the last sample, so reading at the clip's very end holds that value
        // instead of running past the vector.
        const float a = in[std::min(i, in.size() - 1)];
        const float b = in[std::min(i + 1, in.size() - 1)];
        out += gain * (a + (b - a) * frac);
        ++pos;
    }
}

bool AudioSystem::Advance(Voice& voice, std::size_t frames, bool loop) {
    // Runs after MixVoice, which reads from the old position and leaves it unchanged.
    voice.position += static_cast<std::int64_t>(frames);
    if (voice.position < voice.length)
        return true;
    if (!loop || voice.length <= 0)
        return false;
    // The remainder keeps a loop in step even when a frame passes its end: position 900 plus 800
    // frames in a voice of 1000 continues at 700.
    voice.position %= voice.length;
    return true;
}

void AudioSystem::Mix(std::size_t frames) {
    const bool wanted = output_->wantsSamples();
    if (wanted)
        buffer_.assign(frames, 0.0f);
    // The index moves on only when the voice stays; after End the next voice has slid into the
    // same slot.
    for (std::size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        const AudioSource* source = v.source.get();
        if (!source) {  // its object went without telling us
            End(i, VoiceEnd::Stopped);
            continue;
        }
        if (paused_ || v.paused) {
            ++i;
            continue;
        }
        const bool loop = !v.info.oneShot && source->loop();
        const float gain = source->volume() * v.volumeScale * listenerVolume_;
        // A voice at zero gain skips the arithmetic but still advances below, so turning the
        // volume back up finds it at the right place.
        if (wanted && gain > 0)
            MixVoice(v, gain, loop);
        if (Advance(v, frames, loop)) {
            ++i;
        } else {
            End(i, VoiceEnd::Finished);
        }
    }
    if (!wanted)
        return;
    // Clamped only after all voices are summed, since several loud ones together can exceed the
    // range.
    for (float& s : buffer_)
        s = engine::Clamp(s, -1, 1);
    output_->Submit(buffer_);
}

void AudioSystem::EndDraw() {
    // The fraction is carried so that no time is lost: at 22050 Hz a frame of 1/60 s is 367.5
    // samples, giving 367 and then 368. The small addition lets a sum that rounding left just
    // under a whole number count as whole, and the max stops that from leaving a negative
    // remainder.
    pendingFrames_ +=
        static_cast<double>(engine_.time().unscaledDeltaTime()) * output_->sampleRate();
    const double whole = std::floor(pendingFrames_ + 1e-6);
    pendingFrames_ = std::max(0.0, pendingFrames_ - whole);
    Mix(static_cast<std::size_t>(whole));
}

// The id counter runs on, so ids from before the restart are not given out again.
void AudioSystem::Restart() {
    voices_.clear();
    listenerVolume_ = 1;
    paused_ = false;
    pendingFrames_ = 0;
}

}  // namespace audio
