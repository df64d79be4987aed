// A small engine with a headless mixer whose numbers are easy to follow: 1000 samples a
// second in and out, so a 0.1 s frame mixes 100 samples.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/NullOutput.h"
#include "engine/Engine.h"
#include "support/SceneRunner.h"

namespace audio::testing {

constexpr int kRate = 1000;

// A clip holding one value throughout, so mixed samples show the gains applied.
inline ClipRef Constant(const char* name, float seconds, float value = 0.5f, int rate = kRate) {
    return AudioClip::Make(name, rate,
                           std::vector<float>(static_cast<std::size_t>(seconds * rate), value));
}

class AudioFixture : public SceneTest {
protected:
    // Frames of 0.1 s: 100 samples each.
    AudioFixture() : SceneTest(0.1f) {
        auto out = std::make_unique<NullOutput>(kRate);
        null = out.get();
        system = &e.AddSubsystem<AudioSystem>(e, std::move(out));
    }

    // A source whose clip is set before it is enabled, as a scene sets it up.
    AudioSource& SourceWith(ClipRef clip, bool playOnAwake, const char* name = "Speaker") {
        auto& go = e.CreateObject(name);
        go.SetActive(false);
        auto& s = go.AddComponent<AudioSource>(std::move(clip), playOnAwake);
        go.SetActive(true);
        return s;
    }
    std::vector<NullOutput::EventKind> Kinds() const {
        std::vector<NullOutput::EventKind> out;
        for (const auto& ev : null->events())
            out.push_back(ev.kind);
        return out;
    }

    NullOutput* null = nullptr;
    AudioSystem* system = nullptr;
};

}  // namespace audio::testing
