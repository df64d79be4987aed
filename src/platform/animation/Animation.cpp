/*
 * Runs named clips as a set of states, each with its own time, weight and fade. Play, CrossFade
 * and PlayQueued change states or the queue at the moment of the call; LateUpdate then moves every
 * state on once a frame and lets the head of the queue start. Start and StopState are shared by
 * these paths, so a cut, a finished fade and a clip's end leave a state in the same condition.
 */
#include "Animation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace animation {

Animation::Animation(std::vector<AnimationClip> clips, std::string defaultClip)
    : defaultClip_(std::move(defaultClip)) {
    for (const AnimationClip& clip : clips)
        AddClip(clip);
}

AnimationState& Animation::AddClip(const AnimationClip& clip) {
    for (AnimationState& s : states_) {
        if (s.name() == clip.name) {
            // Assigning in place keeps the state's address, so pointers to it stay valid, but its
            // playback values start afresh from the new clip.
            s = AnimationState(clip);
            return s;
        }
    }
    return states_.emplace_back(clip);
}

bool Animation::HasClip(std::string_view name) const {
    return Find(name) != nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
    const auto it = std::find_if(states_.begin(), states_.end(),
                                 [&](const AnimationState& s) { return s.name() == name; });
    return it == states_.end() ? nullptr : &*it;
}

AnimationState* Animation::Lookup(std::string_view name, std::string_view action) {
    auto* s = const_cast<AnimationState*>(Find(name));
    if (!s) {
        log().Error(fmt::format("Animation on '{}': no clip named '{}' to {}", gameObject().name(),
                                name, action));
    }
    return s;
}

AnimationState* Animation::State(std::string_view name) {
    return Lookup(name, "look up");
}

const AnimationState* Animation::State(std::string_view name) const {
    // Const is cast away only to share the lookup and its log line; no state is changed.
    return const_cast<Animation*>(this)->State(name);
}

// [SECTION] playing ---------------------------------------------------------------------------

bool Animation::InScope(const AnimationState& s, const AnimationState& target, PlayMode mode) {
    return mode == PlayMode::StopAll || s.layer == target.layer;
}

void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.weight = 0;
    s.fading_ = false;
}

// Plays `target` at full weight and cuts the other states in its scope.
void Animation::Start(AnimationState& target, PlayMode mode) {
    for (AnimationState& s : states_) {
        if (&s != &target && InScope(s, target, mode))
            StopState(s);
    }
    // `time` is left as it is; PlayQueued and StartQueuedIfDue reset it themselves after calling
    // Start.
    target.enabled = true;
    target.weight = 1;
    target.fading_ = false;
}

bool Animation::Play() {
    if (defaultClip_.empty()) {
        log().Error(fmt::format("Animation on '{}': no default clip to play", gameObject().name()));
        return false;
    }
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* target = Lookup(name, "play");
    if (!target)
        return false;
    Start(*target, mode);
    return true;
}

void Animation::StartFade(AnimationState& s, float target, float fadeLength, bool stopAtZero) {
    s.fading_ = true;
    s.fadeTarget_ = target;
    // Weight per second, positive in both directions: from 0.25 to 1 over 0.3 s gives 2.5. The
    // length must be above 0 because it divides here; CrossFade turns 0 into a cut before coming
    // this far.
    s.fadeRate_ = std::abs(target - s.weight) / fadeLength;
    s.stopWhenFaded_ = stopAtZero;
    // A rate of 0 means the weight is already at its target. Fade with no time passed then
    // finishes the fade at once, including the stop of a state fading to 0.
    if (s.fadeRate_ <= 0)
        Fade(s, 0);  // already there
}

bool Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* target = Lookup(name, "cross-fade to");
    if (!target)
        return false;
    if (!(std::isfinite(fadeLength) && fadeLength >= 0)) {
        log().Error(fmt::format("Animation on '{}': fade length {} is not usable; cutting to '{}'",
                                gameObject().name(), fadeLength, name));
        fadeLength = 0;
    }
    if (fadeLength == 0) {
        Start(*target, mode);
        return true;
    }
    // A stopped target enters at weight 0, while one already playing fades on from its present
    // weight without a jump.
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0;
    }
    StartFade(*target, 1, fadeLength, false);
    for (AnimationState& s : states_) {
        if (&s != target && s.enabled && InScope(s, *target, mode)) {
            StartFade(s, 0, fadeLength, true);
        }
    }
    return true;
}

bool Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    AnimationState* target = Lookup(name, "queue");
    if (!target)
        return false;
    // The target itself counts here, so queueing a clip that is already playing makes it play
    // again after its current run.
    const bool othersPlaying = std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
        return s.enabled && InScope(s, *target, mode);
    });
    // An entry already waiting keeps this one behind it, even when nothing plays in this one's
    // scope.
    if (queue == QueueMode::PlayNow || (queue_.empty() && !othersPlaying)) {
        Start(*target, mode);
        target->time = 0;
        return true;
    }
    queue_.push_back({std::string(name), mode});
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_)
        StopState(s);
    queue_.clear();
}

void Animation::Stop(std::string_view name) {
    // Unlike Stop(), this keeps the queue, so a waiting clip may start once this one no longer
    // holds it back.
    if (AnimationState* s = Lookup(name, "stop"))
        StopState(*s);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s.enabled; });
}

std::vector<std::string> Animation::queued() const {
    std::vector<std::string> out;
    for (const Queued& q : queue_)
        out.push_back(q.name);
    return out;
}

// [SECTION] the frame -------------------------------------------------------------------------

void Animation::OnEnable() {
    if (playAutomatically_ && !defaultClip_.empty())
        Play(defaultClip_);
}

// Game code writes the state fields directly; a NaN there must not spread into the poses.
void Animation::Sanitize(AnimationState& s) {
    const auto fix = [&](float& field, float fallback, std::string_view what) {
        if (std::isfinite(field))
            return;
        log().Error(fmt::format("Animation on '{}': {} of '{}' is not a number; using {}",
                                gameObject().name(), what, s.name(), fallback));
        field = fallback;
    };
    fix(s.speed, 1, "speed");
    fix(s.weight, 0, "weight");
    fix(s.time, 0, "time");
}

bool Animation::Advance(AnimationState& s, float dt) {
    if (!s.enabled)
        return false;
    const float length = s.length();
    const float t = s.time + dt * s.speed;
    if (s.wrapMode == WrapMode::Once) {
        // At negative speed the clip runs backwards, so its end is time 0 rather than its length.
        const bool ended = s.speed >= 0 ? t >= length : t <= 0;
        if (ended) {
            StopState(s);
            return true;
        }
        s.time = t;
        return false;
    }
    // A loop without length would divide by zero below. It stays at 0 and reports its end every
    // frame, so it never holds up the queue.
    if (!(length > 0)) {
        s.time = 0;
        return true;
    }
    const bool wrapped = t >= length || t < 0;
    // Brings the time back into the clip from either side: with length 2, 2.5 becomes 0.5 and -0.5
    // becomes 1.5.
    s.time = t - length * std::floor(t / length);
    return wrapped;
}

void Animation::Fade(AnimationState& s, float dt) {
    if (!s.fading_)
        return;
    const float step = s.fadeRate_ * dt;
    const float gap = s.fadeTarget_ - s.weight;
    // The last step lands exactly on the target instead of passing it: a gap of 0.1 with a step of
    // 0.2 sets the weight directly. The comparison with 0 below relies on the target being kept
    // exact.
    if (std::abs(gap) > step) {
        s.weight += gap > 0 ? step : -step;
        return;
    }
    s.weight = s.fadeTarget_;
    s.fading_ = false;
    if (s.fadeTarget_ == 0 && s.stopWhenFaded_)
        StopState(s);
}

void Animation::StartQueuedIfDue(const std::vector<const AnimationState*>& finished) {
    if (queue_.empty())
        return;
    // A copy, because the entry is erased before its mode is used.
    const Queued head = queue_.front();
    AnimationState* target = const_cast<AnimationState*>(Find(head.name));
    if (!target) {
        queue_.erase(queue_.begin());
        return;
    }
    for (const AnimationState& s : states_) {
        // A loop that has just wrapped is still enabled, but its cycle is over, so it no longer
        // blocks the queue. Start then stops it unless it is the target itself.
        const bool justEnded = std::find(finished.begin(), finished.end(), &s) != finished.end();
        if (s.enabled && !justEnded && InScope(s, *target, head.mode))
            return;
    }
    queue_.erase(queue_.begin());
    Start(*target, head.mode);
    target->time = 0;
}

void Animation::LateUpdate() {
    const float dt = time().deltaTime();
    // Returning here also holds the queue while time stands still.
    if (dt <= 0)
        return;
    std::vector<const AnimationState*> finished;
    for (AnimationState& s : states_) {
        Sanitize(s);
        if (Advance(s, dt))
            finished.push_back(&s);
        // A state that Advance has just stopped has lost its fade too, so this leaves it alone.
        Fade(s, dt);
    }
    // Comes after the loop, so a clip started from the queue first advances in the next frame, and
    // at most one entry starts per frame.
    StartQueuedIfDue(finished);
}

}  // namespace animation
