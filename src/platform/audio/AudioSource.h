// A sound emitter on an object: its clip (the main sound, optionally looping) and one-shots
// on top. The voices live in the AudioSystem; this component is their handle and settings.
//
// Rules worth knowing:
//   - playOnAwake (on by default): the clip starts each time the source is enabled.
//   - Disabling the source, or deactivating or destroying its object, stops all its sounds;
//     a disabled source refuses to play (a log line).
//   - Play restarts the clip from its start; Stop ends the clip and every one-shot; Pause
//     holds only the clip. Changing the clip stops the old one.
//   - isPlaying: some sound of this source is playing and not paused.
//   - Volume changes apply at once, to the clip and to the one-shots.
#pragma once

#include "AudioClip.h"
#include "engine/Component.h"

namespace audio {

class AudioSystem;

class AudioSource : public engine::Component {
public:
    AudioSource() = default;
    explicit AudioSource(ClipRef clip, bool playOnAwake = true);

    const ClipRef& clip() const { return clip_; }
    void SetClip(ClipRef clip);
    float volume() const { return volume_; }
    // Clamped to [0, 1]; a non-finite value is logged and ignored.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever else plays, at volume × volumeScale.
    void PlayOneShot(const ClipRef& clip, float volumeScale = 1);

    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The engine's mixer, or nullptr (logged once per source) when the engine has none.
    AudioSystem* System() const;
    bool CanPlay(const char* what) const;

    ClipRef clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    mutable bool toldNoSystem_ = false;
};

}  // namespace audio
