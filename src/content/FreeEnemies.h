// Free mode's enemies as templates, one per kind and level: the countryside's wolves and boars,
// which close in and snap in combos, and the foxes, which throw fire from a distance. Each
// carries the game's status with the stats of its level (spread between its kind's first and
// last level), a navigation agent, a character controller, its figure and an attack point.
// What it leaves when it falls is its figure on its side, which gives the horse experience and
// brings a fresh one of the same kind and level back at one of the world's spawn points a few
// seconds later.
#pragma once

#include "engine/Math.h"
#include "engine/Template.h"

namespace content {

enum class EnemyKind { Wolf, Boar, Fox };

struct FreeEnemies {
    // The experience a fallen enemy gives the horse, per level of the enemy: the first wolf of
    // the hills (level 4) brings the horse its first new level.
    static constexpr int kExpPerLevel = 25;

    // The farther from the farm, the stronger: level 1 in the yard, one more every 20 m.
    static int LevelAt(engine::Vec3 place);
    // The template of that kind at that level; the same one for every call.
    static const engine::TemplateRef& Template(EnemyKind kind, int level);
};

}  // namespace content
