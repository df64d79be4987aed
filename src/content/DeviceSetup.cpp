/*
 * Hands the settings of one device to the ad, consent and application subsystems that the engine
 * holds.
 */
#include "DeviceSetup.h"

#include "app/Application.h"
#include "engine/Engine.h"
#include "sdk/MobileAds.h"
#include "sdk/VideoAds.h"

namespace content {

void ApplyDeviceSetup(engine::Engine& engine, const DeviceSetup& device) {
    if (auto* ads = engine.TryGet<sdk::MobileAds>())
        ads->SetFills(device.ads);
    // This subsystem takes just the video entry of the fills.
    if (auto* video = engine.TryGet<sdk::VideoAds>())
        video->SetFill(device.ads.Get(sdk::AdKind::Video));
    if (auto* consent = engine.TryGet<sdk::UserConsent>())
        consent->SetMode(device.consent);
    if (auto* application = engine.TryGet<app::Application>()) {
        // Both cases are set, so a later call with `offline` false restores reachability.
        application->SetInternetReachability(device.offline
                                                 ? app::Reachability::NotReachable
                                                 : app::Reachability::ViaLocalAreaNetwork);
    }
}

}  // namespace content
