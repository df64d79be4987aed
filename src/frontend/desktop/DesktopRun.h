// One run of the game in a window: open it, make the engine and the game, play until the
// window closes or the game quits; or, with a screenshot path, render a number of frames,
// save the picture and stop.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/WindowSize.h"
#include "content/DeviceSetup.h"
#include "game/Scenes.h"

namespace frontend::desktop {

enum ExitCode : int {
    kDone = 0,         // the player closed the window, or the screenshot was saved
    kFailed = 1,       // the graphics driver refused us, or the screenshot could not be written
    kCannotStart = 2,  // no display, or the save file (--prefs) cannot be used
};

struct DesktopOptions {
    std::string prefsPath;  // empty: the save lives in memory only
    std::optional<std::uint32_t> seed;
    bool quiet = false;  // when false the game's log lines are echoed to stdout
    std::string firstScene{game::Scenes::kFirst};
    app::WindowSize window;
    std::string screenshotPath;   // empty: play until the window closes
    int frames = 1;               // with a screenshot: frames drawn before it is taken
    content::DeviceSetup device;  // the ad networks, the consent region, the reachability
};

int RunDesktop(const DesktopOptions& options, std::ostream& errors);

}  // namespace frontend::desktop
