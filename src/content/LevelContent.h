// A level's own content: what stands in its level object besides the start points (the food, the
// sleeping place, the props, the prey, the course and its opponents). Each level's row in the
// level table names the builder of its content.
// A builder makes only its level's own objects; what it needs of the world, the HUD or the
// outcome controller it names by path (WorldPaths.h), wired once the whole scene exists, so it
// does not matter what was built before it.
#pragma once

#include "SceneBuild.h"
#include "WorldLook.h"
#include "engine/Engine.h"

namespace content {

struct LevelBuild {
    SceneBuild& scene;          // the world scene's build: links by path
    engine::GameObject& level;  // shown only while its level is played
    int index;                  // its number in its mode
    const WorldLook& look;

    engine::Engine& engine() const { return scene.engine(); }
};

using LevelContent = void (*)(const LevelBuild&);

}  // namespace content
