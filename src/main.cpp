// The game's executable. With --headless --script FILE it plays a playthrough script without a
// window (see docs/playthrough-scripts.md); the window front end comes later.
#include <cstdio>
#include <iostream>
#include <string>

#include "content/Scenes.h"
#include "frontend/headless/CommandLine.h"
#include "frontend/headless/ExitCode.h"
#include "frontend/headless/HeadlessRun.h"

namespace {

int PlayScript(const frontend::headless::CommandLine& line) {
    frontend::headless::HeadlessOptions options;
    options.scriptPath = line.script;
    options.prefsPath = line.prefs;
    options.seed = line.seed;
    options.fps = static_cast<float>(line.fps);
    options.quiet = line.quiet;
    options.firstScene = std::string(content::Scenes::kFirst);
    return frontend::headless::RunHeadless(options, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    const frontend::headless::ParsedCommandLine parsed =
        frontend::headless::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (parsed.exitCode)
        return *parsed.exitCode;
    const frontend::headless::CommandLine& line = parsed.line;

    if (line.headless && line.screenshot.empty()) {
        return PlayScript(line);
    }
    std::fprintf(stderr,
                 "meadow: the window front end is not built yet; use --headless --script FILE\n");
    return frontend::headless::kBadInput;
}
