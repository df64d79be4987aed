// One run of the game in a window: open it, make the engine and the game, play until the
// window closes or the game quits; or, with a screenshot path, render a number of frames,
// save the picture and stop; or let a playthrough script drive the window's frames.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "WindowFrames.h"
#include "app/WindowSize.h"
#include "content/DeviceSetup.h"
#include "engine/Engine.h"
#include "game/Scenes.h"

namespace frontend::desktop {

enum ExitCode : int {
    kDone = 0,         // the player closed the window, or the screenshot was saved
    kFailed = 1,       // the graphics driver refused us, or the screenshot could not be written
    kCannotStart = 2,  // no display, the save file (--prefs) cannot be used, or --record
                       // cannot write its file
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
    // Set: a script plays in the window. It gets the running game and the window's frames and
    // returns the run's exit code; the window closes when it returns.
    std::function<int(engine::Engine&, WindowFrames&)> play;
    // Where the local clock starts when set; it then moves only with the frames (a script's
    // advance-clock too). Unset: the device's clock.
    std::optional<engine::Clock::TimePoint> clockStart;
    // Set: the run is recorded into this file from its start (F9 stops and starts recordings
    // in any run; see Recording.h).
    std::string recordPath;
    // Called before each frame reads the window's events; tests push SDL events there, as a
    // player's keyboard and mouse would.
    std::function<void(engine::Engine&)> beforeEvents;
};

int RunDesktop(const DesktopOptions& options, std::ostream& errors);

}  // namespace frontend::desktop
