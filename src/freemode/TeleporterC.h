// A way to another map: the character that walks in is sent to the map `teleportToMap`, to
// stand at the object named `spawnPointName` there. Mounts do not travel: each is told to go.
// A teleporter that allows no mount refuses a character who is riding.
#pragma once

#include <string>

#include "engine/Component.h"
#include "physics/TriggerReceiver.h"

namespace freemode {

class TeleporterC final : public engine::Component, public physics::TriggerReceiver {
public:
    std::string teleportToMap = "Level1";
    std::string spawnPointName = "PlayerSpawn1";
    bool allowMountEnter = true;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace freemode
