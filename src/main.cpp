// The game's executable. It opens the window by default (frontend/desktop); with --headless
// --script FILE it plays a playthrough script without one (frontend/headless, see
// docs/playthrough-scripts.md). This file only reads the command line and picks the front end.
#include <iostream>
#include <string>

#include "frontend/desktop/DesktopRun.h"
#include "frontend/headless/CommandLine.h"
#include "frontend/headless/HeadlessRun.h"
#include "game/Scenes.h"

namespace {

int PlayScript(const frontend::headless::CommandLine& line) {
    frontend::headless::HeadlessOptions options;
    options.scriptPath = line.script;
    options.prefsPath = line.prefs;
    options.seed = line.seed;
    options.fps = static_cast<float>(line.fps);
    options.quiet = line.quiet;
    options.firstScene = std::string(game::Scenes::kFirst);
    options.clockStart = line.clock;
    if (line.os)
        options.operatingSystem = *line.os;
    options.device = line.device;
    return frontend::headless::RunHeadless(options, std::cerr);
}

int OpenWindow(const frontend::headless::CommandLine& line) {
    frontend::desktop::DesktopOptions options;
    options.prefsPath = line.prefs;
    options.seed = line.seed;
    options.quiet = line.quiet;
    options.firstScene = line.scene;
    options.window = line.window;
    options.screenshotPath = line.screenshot;
    options.frames = line.frames;
    options.device = line.device;
    return frontend::desktop::RunDesktop(options, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const frontend::headless::ParsedCommandLine parsed =
        frontend::headless::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode)
        return *parsed.exitCode;
    return parsed.line.headless ? PlayScript(parsed.line) : OpenWindow(parsed.line);
}
