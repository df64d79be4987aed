// The horse's side of combat: its status component (health, attack) and, in the levels, its
// kick: the level HUD's attack button opens the attack volume in front of the horse for a
// moment, hurting the enemies it touches.
#pragma once

#include <functional>

#include "WorldLook.h"
#include "engine/GameObject.h"

namespace combat {
class Status;
}  // namespace combat

namespace content {

struct HorseCombat {
    static constexpr int kHealth = 100;
    static constexpr int kKick = 10;  // physical damage of a kick

    // The status component; its remains lie where it dies. `tune` changes the levels' stats
    // (free mode's horse has a level's).
    static void AddStatus(engine::GameObject& horse, const WorldLook& look,
                          const std::function<void(combat::Status&)>& tune = {});
    // The attack volume "attackVolume" in front of the horse (WorldPaths::kHorseKick), which
    // the HUD's attack_btn opens.
    static void AddKick(engine::GameObject& horse);
};

}  // namespace content
