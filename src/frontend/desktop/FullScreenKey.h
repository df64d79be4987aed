// F5 in the window: the game hears the key too, and in the main menu its own full-screen option
// answers it. The window toggles full screen only when the game's frame did not, so that one
// press is one toggle in every scene.
#pragma once

#include <optional>

#include "app/Application.h"

namespace frontend::desktop {

class FullScreenKey {
public:
    // The key went down; the game's next frame hears it.
    void Pressed(const app::Application& app) { before_ = app.fullScreen(); }
    // After that frame: toggles full screen unless the game already did.
    void AfterFrame(app::Application& app);

private:
    std::optional<bool> before_;  // full screen as it was when the key went down
};

}  // namespace frontend::desktop
