// Brings an enemy back a while after it fell: at one of the spawn points, chosen at random, a
// little off it towards positive x and z, turned as the point is. Then it removes itself. In a
// place without spawn points it spawns nothing and goes after `delay` + 1 seconds.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Template.h"

namespace combat {

class RespawnMonsterC final : public engine::Component {
public:
    engine::TemplateRef enemy;
    std::string pointName = "SpawnPoint";  // the tag of the spawn points
    float delay = 3;                       // seconds before the enemy comes back
    float randomPoint = 10;                // the largest offset along x and along z

protected:
    void Awake() override;

private:
    engine::Routine Respawn();
    engine::Vec3 Offset();
};

}  // namespace combat
