// The pieces the main menu's mode panel and the mode scene share: the three mode buttons and
// the tutorial offer with its skip button.
#pragma once

#include <string>

#include "SceneBuild.h"
#include "engine/Engine.h"

namespace flow {
class Modes;
}  // namespace flow

namespace content {

// playCareerMode, playRaaceMode and chooseFreeMode under `parent`, calling the flow::Modes of
// the object at `modesPath`, and the hidden free-mode video offer `watchvideoPanel` over them.
void AddModeButtons(SceneBuild& build, engine::GameObject& parent, const std::string& modesPath);
// Hands the video offer that AddModeButtons made to the flow::Modes at `modesPath`.
void LinkVideoOffer(SceneBuild& build, flow::Modes& modes, const std::string& modesPath);

// The hidden offer `tutorialPan` under `parent`, with its tutorial::Tutorials and the button
// `tutorialskip`; room is left at its bottom left for one more button.
engine::GameObject& AddTutorialOffer(SceneBuild& build, engine::GameObject& parent);

// Where the offer's second button goes.
inline constexpr engine::Rect kTutorialOfferSecondButton{
    .x = 430, .y = 360, .width = 180, .height = 60};

}  // namespace content
