// The playback state of one clip inside an Animation component. Game code sets the public
// fields directly (speed, layer, weight, time, enabled), as the engines it was written for
// allow; the Animation component checks them each frame and owns the state, so do not keep
// a pointer to one across frames.
#pragma once

#include <string>
#include <vector>

#include "AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace animation {

// A bone that limits what a state animates: the bone itself, and its descendants when
// `recursive`.
struct MixingTransform {
    engine::Handle<engine::GameObject> bone;
    bool recursive = true;
};

class AnimationState {
public:
    explicit AnimationState(const AnimationClip& clip)
        : wrapMode(clip.wrapMode), name_(clip.name), length_(clip.length) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // Time as a fraction of the clip's length.
    float normalizedTime() const { return length_ > 0 ? time / length_ : 0.0f; }

    // Restricts the state to `bone` (and its children when `recursive`); several may be added.
    void AddMixingTransform(engine::Transform& bone, bool recursive = true);
    void RemoveMixingTransform(const engine::Transform& bone);
    const std::vector<MixingTransform>& mixingTransforms() const { return mixing_; }
    // True when this state moves `bone`: every bone when no mixing transform was added.
    bool Animates(const engine::Transform& bone) const;

    WrapMode wrapMode;
    float speed = 1;
    float weight = 0;
    float time = 0;  // seconds into the clip
    int layer = 0;   // higher layers are blended over lower ones
    bool enabled = false;

private:
    friend class Animation;

    std::string name_;
    float length_;
    std::vector<MixingTransform> mixing_;
    // A fade moves `weight` to `fadeTarget` at `fadeRate` per second.
    bool fading_ = false;
    bool stopWhenFaded_ = false;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;
};

}  // namespace animation
