// The mixer. Every sound that plays is a voice here, owned by the AudioSource that started
// it. Once per frame the voices move on by the frame's unscaled time and their mix goes to
// the output. That happens at EndDraw: after every bit of game code of the frame that can
// start a sound, and before the deferred destroys, so a sound whose object is destroyed
// after exactly the sound's length still plays its last frame.
//
// Sounds follow unscaled time: a held world (time scale 0, the pause popup) and the slow
// motion of the tap-to-attack do not hold or slow them, so menu clicks sound while paused.
// Delayed destroys count scaled time, so an object made only to carry a sound may outlive
// its sound while the world is held; it is silent meanwhile.
//
// The listener's volume (0..1) scales the whole mix; while the listener is paused no voice
// moves on and silence is sent. Both come back to 1 and unpaused when the application
// restarts, and survive scene loads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "AudioClip.h"
#include "AudioOutput.h"
#include "engine/Handle.h"
#include "engine/Subsystem.h"

namespace engine {
class Engine;
}

namespace audio {

class AudioSource;

class AudioSystem final : public engine::Subsystem {
public:
    // Without an output the mixer keeps time only (a NullOutput).
    explicit AudioSystem(engine::Engine& engine, std::unique_ptr<AudioOutput> output = nullptr);
    ~AudioSystem() override;

    AudioOutput& output() const { return *output_; }

    float listenerVolume() const { return listenerVolume_; }
    // Clamped to [0, 1]; a non-finite value is logged and ignored.
    void SetListenerVolume(float volume);
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    std::size_t voiceCount() const { return voices_.size(); }

    // The source's side. A source has at most one main voice (its clip) and any number of
    // one-shots.
    void PlayMain(AudioSource& source, ClipRef clip);
    void PlayOneShot(AudioSource& source, ClipRef clip, float volumeScale);
    void Stop(const AudioSource& source);  // every voice of the source
    void StopMain(const AudioSource& source);
    void SetMainPaused(const AudioSource& source, bool paused);
    // A voice of the source is playing and not paused.
    bool IsPlaying(const AudioSource& source) const;
    // Seconds into the main voice's clip; 0 without one.
    float MainTime(const AudioSource& source) const;
    void SetMainTime(const AudioSource& source, float seconds);

    // Moves every voice on by `frames` output samples and submits their mix. The frame calls
    // it; benchmarks call it directly.
    void Mix(std::size_t frames);

    void EndDraw() override;
    void Restart() override;

private:
    struct Voice {
        VoiceInfo info;
        engine::Handle<AudioSource> source;
        ClipRef clip;
        std::int64_t position = 0;  // in output samples
        std::int64_t length = 0;    // the clip's length in output samples
        float volumeScale = 1;
        bool paused = false;
    };

    void Start(AudioSource& source, ClipRef clip, float volumeScale, bool oneShot);
    Voice* Main(const AudioSource& source);
    const Voice* Main(const AudioSource& source) const;
    void MixVoice(const Voice& voice, float gain, bool loop);
    // Moves a voice on; false when it has ended.
    static bool Advance(Voice& voice, std::size_t frames, bool loop);
    void End(std::size_t index, VoiceEnd how);

    engine::Engine& engine_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice> voices_;
    std::vector<float> buffer_;
    float listenerVolume_ = 1;
    bool paused_ = false;
    double pendingFrames_ = 0;  // the fraction of a sample carried to the next frame
    std::uint64_t nextId_ = 1;
};

}  // namespace audio
