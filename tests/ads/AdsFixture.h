// An engine with the three SDK stand-ins and the application services, and a start-up scene
// holding the ad layer's singletons, for the ad layer's tests, run by the scene runner.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/SceneRunner.h"

#include "ads/ManageConsent.h"
#include "ads/MediationManager.h"
#include "ads/VideoAdNetworkManager.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"

namespace ads::testing {

class AdsFixture : public SceneTest {
protected:
    AdsFixture();

    // Starts in "Menu" (the ad layer's objects, plus what `extra` builds) with the fills given.
    void Start(std::string_view fills = "all=fill",
               std::function<void(engine::Engine&)> extra = {});
    // Runs until the ad layer's initialisation step has run and every first load answered.
    void Settle() { RunFor(1.5f); }

    // Whether a line was logged exactly so.
    bool Logged(std::string_view line) const { return LogLineCount(line) > 0; }
    // The lines logged from `from` on.
    std::vector<std::string> LinesFrom(std::size_t from) const;

    MediationManager& ads() { return *MediationManager::Instance->get(); }
    sdk::MobileAds& mobile() { return e.Get<sdk::MobileAds>(); }
    sdk::VideoAds& video() { return e.Get<sdk::VideoAds>(); }
    sdk::UserConsent& consent() { return e.Get<sdk::UserConsent>(); }
    app::Application& application() { return e.Get<app::Application>(); }
};

}  // namespace ads::testing
