// Why the game cannot start, shown in its window: a player who started it from a desktop icon
// sees no terminal. The same line also goes to stderr (DesktopRun).
#pragma once

#include <string>

#include "ImGuiLayer.h"
#include "Window.h"

namespace frontend::desktop {

// Shows `text` until the player closes the window, presses a key or clicks, or a few seconds
// pass: a game that cannot start must still end on its own.
void ShowStartMessage(Window& window, ImGuiLayer& imgui, const std::string& text);

}  // namespace frontend::desktop
