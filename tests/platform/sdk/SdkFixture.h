// The scene runner's engine with the SDK stand-ins.
#pragma once

#include "engine/Engine.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"
#include "support/SceneRunner.h"

namespace sdk::testing {

class SdkFixture : public SceneTest {
protected:
    SdkFixture()
        : ads(e.AddSubsystem<MobileAds>(e)),
          consent(e.AddSubsystem<UserConsent>(e)),
          video(e.AddSubsystem<VideoAds>(e)) {}
    MobileAds& ads;
    UserConsent& consent;
    VideoAds& video;
};

}  // namespace sdk::testing
