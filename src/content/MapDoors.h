// The ways between free mode's maps: each map's start ("PlayerSpawn", the SpawnPlayerC that
// makes the character or places the one that came), the named points where a character coming
// from another map stands, and the teleporters to the other maps.
#pragma once

#include <string_view>

#include "WorldLook.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace content {

struct MapDoors {
    // The points where a teleporter's character stands: on the farm's side of the lake, by
    // the raft, and on the far shore where the crossing lands.
    static constexpr const char* kLakePier = "LakePier";
    static constexpr const char* kFerryLanding = "FerryLanding";

    // "PlayerSpawn": where the character is made when it comes from no other map.
    static engine::GameObject& PlaceStart(engine::Engine& engine, engine::Vec3 at, float yaw,
                                          const engine::TemplateRef& character);
    // A point named `name`, looking along `yaw` (degrees about up), where a teleporter's
    // character stands.
    static engine::GameObject& PlaceArrival(engine::Engine& engine, std::string_view name,
                                            engine::Vec3 at, float yaw);
    // A teleporter `name` on the ground at `at`: walking (or riding) in loads `toMap`, with the
    // character at its point `arrival` there. A ring of posts round a glowing floor marks it.
    static engine::GameObject& PlaceTeleporter(engine::Engine& engine, const WorldLook& look,
                                               std::string_view name, engine::Vec3 at,
                                               std::string_view toMap, std::string_view arrival);
};

}  // namespace content
