// Plays a sound that outlives whoever asked for it: a pick-up that destroys itself on touch
// still sounds to the end.
#pragma once

#include "audio/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace extras {

class TempAudioSoundPlayer {
public:
    // Makes a new empty object at the behaviour's position with an audio source, plays the
    // clip once on it and destroys that object after the clip's length in seconds. Returns
    // the object; nothing (and a log line) without a clip.
    static engine::Handle<engine::GameObject> PlayTempSound(engine::Component& behaviour,
                                                            const audio::ClipRef& clip);
};

}  // namespace extras
