// Free mode's character: the horse as a template that the first map's SpawnPlayerC makes and
// a retry after a game over makes again. A copy brings along what travels with the horse from
// map to map: its HUD (with the weather and the minimap), and it takes over the map's camera.
// Each of them is kept across loads (extras::DontDestroyOnloadC); freemode::MapCarry lets them go
// when the player leaves free mode.
#pragma once

#include "SceneBuild.h"
#include "WorldLook.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace content {

struct FreeCharacter {
    static engine::TemplateRef Template(const WorldLook& look, const engine::TemplateRef& figure);
    // What the character reads of the map it is in: the map's "Database" (its bag, quest log
    // and skill window read the records there) and the map's region groups (FreeWorld.h), when
    // the map has them, for its region switch. A character made in a map joins it at once; one
    // that came from another map is joined to the new one by the map's builder.
    static void Join(SceneBuild& build, engine::GameObject& character);
};

}  // namespace content
