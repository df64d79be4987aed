// An engine with the three SDK stand-ins and the application services, and a start-up scene
// holding the ad layer's singletons, for the ad layer's tests. Time runs in frames of 1/60 s.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "ads/VideoAdNetworkManager.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"

namespace ads::testing {

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture();
    ~AdsFixture() override;

    // Starts in "Menu" (the ad layer's objects, plus what `extra` builds) with the fills given.
    void Start(std::string_view fills = "all=fill",
               std::function<void(engine::Engine&)> extra = {});
    // Runs frames for that much time.
    void Run(double seconds);
    // Runs until the ad layer's initialisation step has run and every first load answered.
    void Settle() { Run(1.5); }

    // Lines logged exactly so.
    int Count(std::string_view line) const;
    bool Logged(std::string_view line) const { return Count(line) > 0; }
    // The lines logged from `from` on.
    std::vector<std::string> LinesFrom(std::size_t from) const;

    MediationManager& ads() { return *MediationManager::Instance->get(); }
    sdk::MobileAds& mobile() { return e.Get<sdk::MobileAds>(); }
    sdk::VideoAds& video() { return e.Get<sdk::VideoAds>(); }
    sdk::UserConsent& consent() { return e.Get<sdk::UserConsent>(); }
    app::Application& application() { return e.Get<app::Application>(); }

    engine::Engine e;
};

}  // namespace ads::testing
