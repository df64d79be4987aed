// Legacy clip animation: named clips, each with its own playback state (layer, speed,
// weight, time, enabled), played, cross-faded and queued by name.
//
// Rules worth knowing:
//   - Time is the frame's scaled time (in LateUpdate): time scale 0 freezes clips and fades.
//   - Play and CrossFade act on the target's layer only (PlayMode::StopSameLayer) or on every
//     layer (StopAll). Play does not rewind a clip that is already playing.
//   - CrossFade moves the target's weight to 1 and the others' to 0 linearly over the fade
//     length; a state whose weight reaches 0 that way stops.
//   - PlayQueued with CompleteOthers waits until every other playing state in its scope has
//     reached the end of its clip (a looping clip: the end of its current cycle), stops them
//     and starts; with nothing else playing it starts at once. PlayNow starts at once, from
//     the beginning, cutting the others in its scope.
//   - Unknown clip names are bad data: a log line and nothing changes.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"
#include "AnimationState.h"
#include "engine/Component.h"

namespace animation {

enum class PlayMode { StopSameLayer, StopAll };
enum class QueueMode { CompleteOthers, PlayNow };

class Animation : public engine::Component {
public:
    Animation() = default;
    explicit Animation(std::vector<AnimationClip> clips, std::string defaultClip = {});

    // Adds a clip and its state; a clip of the same name is replaced.
    AnimationState& AddClip(const AnimationClip& clip);
    bool HasClip(std::string_view name) const;
    // The state of a clip; nullptr and a log line when there is none.
    AnimationState* State(std::string_view name);
    const AnimationState* State(std::string_view name) const;
    const std::deque<AnimationState>& states() const { return states_; }

    // Played when the component is enabled, if playAutomatically.
    const std::string& defaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Each returns false (after a log line) for an unknown clip.
    bool Play();  // the default clip
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool CrossFade(std::string_view name, float fadeLength = 0.3f,
                   PlayMode mode = PlayMode::StopSameLayer);
    bool PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                    PlayMode mode = PlayMode::StopSameLayer);
    // Stops and rewinds every state and forgets the queue.
    void Stop();
    void Stop(std::string_view name);

    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Clips waiting in the queue, first to start first.
    std::vector<std::string> queued() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Queued {
        std::string name;
        PlayMode mode;
    };

    AnimationState* Lookup(std::string_view name, std::string_view action);
    const AnimationState* Find(std::string_view name) const;
    static bool InScope(const AnimationState& s, const AnimationState& target, PlayMode mode);
    static void StopState(AnimationState& s);
    static void StartFade(AnimationState& s, float target, float fadeLength, bool stopAtZero);
    void Start(AnimationState& target, PlayMode mode);
    void Sanitize(AnimationState& s);
    // Moves one state on by `dt`; true when it reached the end of its clip this frame.
    bool Advance(AnimationState& s, float dt);
    static void Fade(AnimationState& s, float dt);
    void StartQueuedIfDue(const std::vector<const AnimationState*>& finished);

    std::deque<AnimationState> states_;  // a deque keeps states in place as clips are added
    std::vector<Queued> queue_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
};

}  // namespace animation
