// An engine with the SDK stand-ins, run in frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"

namespace sdk::testing {

// Gives SDK tests one engine whose frames advance all three subsystems together, with Run turning
// seconds into whole frames.
class SdkFixture : public ::testing::Test {
protected:
    SdkFixture()
        : ads(e.AddSubsystem<MobileAds>(e)),
          consent(e.AddSubsystem<UserConsent>(e)),
          video(e.AddSubsystem<VideoAds>(e)) {}
    void Run(double seconds) {
        // Rounds to the nearest frame: 0.55 s gives 33.5, cut to 33.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i)
            e.Frame(1.0f / 60);
    }
    // Stays above the references, which are bound by calls on it during construction.
    engine::Engine e;
    MobileAds& ads;
    UserConsent& consent;
    VideoAds& video;
};

}  // namespace sdk::testing
