// The game's executable. It opens the window by default (frontend/desktop); with --headless
// --script FILE it plays a playthrough script without one (frontend/headless, see
// docs/playthrough-scripts.md), and with --script FILE alone it plays the script in the
// window. This file only reads the command line and joins the front ends.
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

frontend::desktop::DesktopOptions WindowOptions(const frontend::headless::CommandLine& line) {
    frontend::desktop::DesktopOptions options;
    options.prefsPath = line.prefs;
    options.seed = line.seed;
    options.quiet = line.quiet;
    options.firstScene = line.scene;
    options.window = line.window;
    options.screenshotPath = line.screenshot;
    options.frames = line.frames;
    options.device = line.device;
    options.recordPath = line.record;
    if (line.clockGiven)
        options.clockStart = line.clock;
    return options;
}

int OpenWindow(const frontend::headless::CommandLine& line) {
    return frontend::desktop::RunDesktop(WindowOptions(line), std::cerr);
}

// The script player of the headless run, driving the window's frames: one script language for
// both front ends.
int PlayScriptInWindow(const frontend::headless::CommandLine& line) {
    const frontend::headless::LoadedScript loaded =
        frontend::headless::LoadPlaythrough(line.script, std::cerr);
    if (loaded.exitCode)
        return *loaded.exitCode;
    frontend::desktop::DesktopOptions options = WindowOptions(line);
    options.firstScene = std::string(game::Scenes::kFirst);
    options.clockStart = line.clock;
    options.play = [&](engine::Engine& engine, frontend::desktop::WindowFrames& frames) {
        return frontend::headless::PlayAndReport(
            engine, loaded.parsed,
            {.fps = static_cast<float>(line.fps),
             .runFrame = [&](float seconds) { frames.Run(seconds); },
             .screenshot = [&](const std::string& path) { return frames.Screenshot(path); }},
            std::cerr);
    };
    return frontend::desktop::RunDesktop(options, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const frontend::headless::ParsedCommandLine parsed =
        frontend::headless::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode)
        return *parsed.exitCode;
    if (parsed.line.headless)
        return PlayScript(parsed.line);
    return parsed.line.script.empty() ? OpenWindow(parsed.line) : PlayScriptInWindow(parsed.line);
}
