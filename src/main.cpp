// The game's executable. With --headless --script FILE it plays a playthrough script without a
// window (see docs/playthrough-scripts.md); the window front end comes later.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "content/SaveLocation.h"
#include "content/Scenes.h"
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
    app.get_option("--screenshot")->needs("--frames");
    app.get_option("--headless")->needs("--script");
}

int PlayScript(const CommandLine& line, bool seedGiven) {
    frontend::headless::HeadlessOptions options;
    options.scriptPath = line.script;
    options.prefsPath = line.prefs;
    if (seedGiven)
        options.seed = line.seed;
    options.fps = static_cast<float>(line.fps);
    options.quiet = line.quiet;
    options.firstScene = std::string(content::Scenes::kFirst);
    return frontend::headless::RunHeadless(options, std::cerr);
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

    if (line.headless && line.screenshot.empty()) {
        return PlayScript(line, app.count("--seed") > 0);
    }
    std::fprintf(stderr,
                 "meadow: the window front end is not built yet; use --headless --script FILE\n");
    return frontend::headless::kBadInput;
}
