// The pieces the main menu's mode panel and the mode scene share: the three mode buttons and
// the tutorial offer with its skip button.
#pragma once

#include "engine/Engine.h"

namespace content {

// playCareerMode, playRaaceMode and playFreeMode under `parent`, calling the flow::Modes of
// `modes`.
void AddModeButtons(engine::GameObject& parent, engine::GameObject& modes);

// The hidden offer `tutorialPan` under `parent`, with its tutorial::Tutorials and the button
// `tutorialskip`; room is left at its bottom left for one more button.
engine::GameObject& AddTutorialOffer(engine::Engine& engine, engine::GameObject& parent);

// Where the offer's second button goes.
inline constexpr engine::Rect kTutorialOfferSecondButton{430, 360, 180, 60};

}  // namespace content
