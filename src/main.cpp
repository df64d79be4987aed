// The game's executable. It opens the window by default (frontend/desktop); with --headless
// --script FILE it plays a playthrough script without one (frontend/headless, see
// docs/playthrough-scripts.md). This file only reads the command line and picks the front end.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "content/SaveLocation.h"
#include "content/Scenes.h"
#include "frontend/desktop/DesktopRun.h"
#include "frontend/desktop/WindowSize.h"
#include "frontend/headless/ExitCode.h"
#include "frontend/headless/HeadlessRun.h"

namespace {

struct CommandLine {
    std::string prefs = content::DefaultSavePath();
    std::uint32_t seed = 0;
    bool headless = false;
    std::string script;
    int fps = 60;
    bool quiet = false;
    std::string screenshot;
    int frames = 0;
    std::string window = "1280x720";
    std::string scene{content::Scenes::kFirst};
    std::string os;
};

void Describe(CLI::App& app, CommandLine& line) {
    app.add_option("--prefs", line.prefs, "The save file (SQLite)")
        ->type_name("PATH")
        ->default_str(line.prefs);
    app.add_option("--seed", line.seed, "Seed of the random generator")->type_name("N");
    app.add_flag("--headless", line.headless, "Run without a window (needs --script)");
    app.add_option("--script", line.script, "The playthrough script to play")
        ->type_name("FILE")
        ->needs("--headless");
    app.add_option("--fps", line.fps, "Frames per second of the headless run")
        ->type_name("N")
        ->check(CLI::Range(1, 1000))
        ->default_val(60);
    app.add_flag("--quiet", line.quiet, "Do not echo the game's log to stdout");
    app.add_option("--screenshot", line.screenshot, "Render, save a PNG to FILE and exit")
        ->type_name("FILE");
    app.add_option("--frames", line.frames, "Frames to render before the screenshot")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->needs("--screenshot");
    app.add_option("--window", line.window, "Size of the window")
        ->type_name("WxH")
        ->default_str(line.window)
        ->check(
            [](const std::string& text) {
                return frontend::desktop::ParseWindowSize(text)
                           ? std::string()
                           : std::string("a size like 1280x720 is expected");
            },
            "WxH");
    app.add_option("--scene", line.scene, "The scene the window starts in")
        ->type_name("NAME")
        ->default_str(line.scene);
    app.add_option("--os", line.os, "The operating-system description the game reads")
        ->type_name("TEXT")
        ->needs("--headless");
    app.get_option("--screenshot")->needs("--frames");
    app.get_option("--headless")->needs("--script");
    app.get_option("--headless")->excludes("--screenshot");
    app.get_option("--headless")->excludes("--window");
    app.get_option("--headless")->excludes("--scene");
}

int PlayScript(const CommandLine& line, bool seedGiven, bool osGiven) {
    frontend::headless::HeadlessOptions options;
    options.scriptPath = line.script;
    options.prefsPath = line.prefs;
    if (seedGiven)
        options.seed = line.seed;
    options.fps = static_cast<float>(line.fps);
    options.quiet = line.quiet;
    options.firstScene = std::string(content::Scenes::kFirst);
    if (osGiven)
        options.operatingSystem = line.os;
    return frontend::headless::RunHeadless(options, std::cerr);
}

int OpenWindow(const CommandLine& line, bool seedGiven) {
    frontend::desktop::DesktopOptions options;
    options.prefsPath = line.prefs;
    if (seedGiven)
        options.seed = line.seed;
    options.quiet = line.quiet;
    options.firstScene = line.scene;
    options.window = *frontend::desktop::ParseWindowSize(line.window);
    options.screenshotPath = line.screenshot;
    options.frames = line.frames;
    return frontend::desktop::RunDesktop(options, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Meadow: the life of a horse in the countryside", "meadow"};
    CommandLine line;
    Describe(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == static_cast<int>(CLI::ExitCodes::Success) ? 0
                                                                 : frontend::headless::kBadInput;
    }
    const bool seedGiven = app.count("--seed") > 0;
    const bool osGiven = app.count("--os") > 0;
    return line.headless ? PlayScript(line, seedGiven, osGiven) : OpenWindow(line, seedGiven);
}
