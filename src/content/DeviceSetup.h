// The device a run plays on, as the command line gives it (--ads, --consent, --offline): how
// the ad networks answer, what the consent region asks, and whether the internet is reachable.
// Both front ends apply it after the game is added to the engine.
#pragma once

#include "sdk/AdFill.h"
#include "sdk/UserConsent.h"

namespace engine {
class Engine;
}

namespace content {

struct DeviceSetup {
    sdk::AdFills ads;  // every format fills
    sdk::ConsentMode consent = sdk::ConsentMode::NotRequired;
    bool offline = false;
};

// Sets the SDK stand-ins and the reachability; subsystems that are missing are skipped.
void ApplyDeviceSetup(engine::Engine& engine, const DeviceSetup& device);

}  // namespace content
