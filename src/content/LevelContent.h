// A level's own content: what stands in its level object besides the start points (the food, the
// sleeping place, the props, the prey, the course and its opponents). Each level's row in the
// level table names the builder of its content.
// The builders run after the HUD and the outcome controller exist, so they can wire to both.
#pragma once

#include "WorldLook.h"
#include "engine/Engine.h"

namespace flow {
class GUIFunctions;
class QuestManager;
}  // namespace flow

namespace ui {
class Text;
}  // namespace ui

namespace content {

struct LevelBuild {
    engine::Engine& engine;
    engine::GameObject& level;  // shown only while its level is played
    int index;                  // its number in its mode
    engine::GameObject& horse;
    engine::GameObject& rider;
    const WorldLook& look;
    flow::GUIFunctions& gui;      // the level HUD
    flow::QuestManager& outcome;  // the outcome controller
    ui::Text& destroyCounter;     // the HUD's counter of the destroy and hunting levels
};

using LevelContent = void (*)(const LevelBuild&);

}  // namespace content
