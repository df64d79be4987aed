// The level HUD of career and race mode: the level screen's canvas "LevelCanvas" with
// GUIFunctions, the joystick and the horse's controls, the task prompts, the clock's text, the
// counters, the tutorial's guidance, the start panel, the information, pause and outcome popups,
// the loading screen, the tutorial offer and the sleeping level's fade; the minimap canvas; the
// level clock. Its buttons call the HUD, the outcome controller (WorldPaths::kOutcome) and the
// horse's kick by path.
#pragma once

#include "SceneBuild.h"
#include "kit/BoolEvent.h"

namespace content {

// `sprint` is the horse's sprint switch, raised by the HUD's sprint toggle.
void BuildLevelHud(SceneBuild& build, const kit::BoolEventRef& sprint);

}  // namespace content
