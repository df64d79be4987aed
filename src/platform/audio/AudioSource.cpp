/*
 * Holds a sound's settings and turns calls on the component into requests to the engine's
 * AudioSystem, passing itself as the key under which its voices are found. Starting a sound checks
 * first that the source is enabled, then that there is a clip, then that a mixer exists. Stopping,
 * pausing and querying skip those checks and do nothing, or return a resting value, when the
 * engine has no mixer.
 */
#include "AudioSource.h"

#include <fmt/format.h>

#include <cmath>

#include "AudioSystem.h"
#include "engine/Engine.h"

namespace audio {

AudioSource::AudioSource(ClipRef clip, bool playOnAwake)
    : clip_(std::move(clip)), playOnAwake_(playOnAwake) {}

// Only Play and PlayOneShot look the mixer up here. The flag is mutable because this const method
// sets it after the first report.
AudioSystem* AudioSource::System() const {
    AudioSystem* system = engine().TryGet<AudioSystem>();
    if (!system && !toldNoSystem_) {
        toldNoSystem_ = true;
        log().Error(fmt::format("AudioSource on '{}': the engine has no audio system; silent",
                                gameObject().name()));
    }
    return system;
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled())
        return true;
    log().Error(fmt::format("AudioSource on '{}': can not {} on a disabled audio source",
                            gameObject().name(), what));
    return false;
}

void AudioSource::SetClip(ClipRef clip) {
    // Setting the clip it already has leaves a running sound untouched.
    if (clip == clip_)
        return;
    // A playing voice keeps its own reference to its clip, so replacing clip_ alone would let the
    // old sound run on. One-shots are spared.
    if (AudioSystem* system = engine().TryGet<AudioSystem>())
        system->StopMain(*this);
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        log().Error(fmt::format("AudioSource on '{}': volume must be a number; kept {}",
                                gameObject().name(), volume_));
        return;
    }
    // The mixer reads this value again at every mix, so nothing has to be sent to voices already
    // sounding.
    volume_ = engine::Clamp01(volume);
}

void AudioSource::Play() {
    if (!CanPlay("play"))
        return;
    if (!clip_) {
        log().Error(fmt::format("AudioSource on '{}': Play without a clip", gameObject().name()));
        return;
    }
    if (AudioSystem* system = System())
        system->PlayMain(*this, clip_);
}

void AudioSource::Stop() {
    if (AudioSystem* system = engine().TryGet<AudioSystem>())
        system->Stop(*this);
}

void AudioSource::Pause() {
    if (AudioSystem* system = engine().TryGet<AudioSystem>())
        system->SetMainPaused(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = engine().TryGet<AudioSystem>())
        system->SetMainPaused(*this, false);
}

void AudioSource::PlayOneShot(const ClipRef& clip, float volumeScale) {
    if (!CanPlay("play a one-shot"))
        return;
    if (!clip) {
        log().Error(
            fmt::format("AudioSource on '{}': PlayOneShot without a clip", gameObject().name()));
        return;
    }
    // A bad scale doesn't cancel the sound. Scales above 1 pass through; the mixer limits the
    // summed signal instead.
    if (!std::isfinite(volumeScale) || volumeScale < 0) {
        log().Error(fmt::format("AudioSource on '{}': one-shot volume {} is not usable; using 1",
                                gameObject().name(), volumeScale));
        volumeScale = 1;
    }
    if (AudioSystem* system = System())
        system->PlayOneShot(*this, clip, volumeScale);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* system = engine().TryGet<AudioSystem>();
    return system && system->IsPlaying(*this);
}

float AudioSource::time() const {
    const AudioSystem* system = engine().TryGet<AudioSystem>();
    return system ? system->MainTime(*this) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) {
        log().Error(fmt::format("AudioSource on '{}': time must be a number", gameObject().name()));
        return;
    }
    // Without a main voice this has no effect: the time is not remembered for the next Play.
    if (AudioSystem* system = engine().TryGet<AudioSystem>())
        system->SetMainTime(*this, seconds);
}

void AudioSource::OnEnable() {
    // Testing the clip here keeps a source that has none from logging Play's error each time it is
    // enabled.
    if (playOnAwake_ && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace audio
