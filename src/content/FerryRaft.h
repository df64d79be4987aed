// The raft at the farm's lake that the horse crosses the water on: a mount of the kit (tag
// "Mount", "[E] Ride"), a deck of planks with a low rail and a punt pole, lying at the water's
// edge where the farm's track comes down to the lake. The horse stands on its deck, over the
// water, while the raft drifts slowly on the HUD's stick; its deck rocks gently on the water.
#pragma once

#include "SceneBuild.h"
#include "WorldLook.h"
#include "engine/GameObject.h"

namespace content {

struct FerryRaft {
    // Where the raft waits: just inside the lake's rim, towards the track from the west gate,
    // its front towards the lake's middle.
    static engine::Vec3 Berth();
    static float BerthYaw();
    // The deck's top above the ground: over the water's surface.
    static constexpr float kDeckTop = 0.42f;
};

// "FerryRaft" at its berth, with its "Deck" (the look, rocking) and the "Saddle" on it.
engine::GameObject& BuildFerryRaft(SceneBuild& build, const WorldLook& look);

}  // namespace content
