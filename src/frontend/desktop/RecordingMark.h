// The small mark the window draws while it records: a red dot and "REC" at the top of the
// game's area, between the HUD's corners, with the text being typed into a field (which the
// game only gets when Return confirms it). Drawn by the window, never part of the game.
#pragma once

#include <imgui.h>

#include <string_view>

#include "LayoutFit.h"

namespace frontend::desktop {

void PaintRecordingMark(ImDrawList& list, ImFont* font, const LayoutFit& fit,
                        std::string_view typing);

}  // namespace frontend::desktop
