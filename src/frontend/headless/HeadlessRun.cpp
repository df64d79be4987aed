/*
 * Loads the script, sets up an engine, plays the script in it and turns the outcome into an exit
 * code. Each stage before the play returns kBadInput on failure, so the player gets only a parsed
 * script and an engine that has the first scene.
 */
#include "HeadlessRun.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "CoreSteps.h"
#include "ExitCode.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "app/Application.h"
#include "content/Bootstrap.h"
#include "content/RunStart.h"

namespace frontend::headless {

namespace {

// Returns why the run cannot start, or an empty string.
std::string SetUpEngine(engine::Engine& engine, const HeadlessOptions& options) {
    if (std::string why =
            content::StartRun(engine, {options.prefsPath, options.seed, !options.quiet});
        !why.empty())
        return why;
    // Fixed before the set-up call, so that code run there already sees the chosen start time.
    engine.clock().Fix(options.clockStart);
    if (options.setUp) {
        options.setUp(engine);
    } else {
        content::Bootstrap(engine);
    }
    // Must follow the set-up call, which adds the subsystems: earlier, TryGet would find no
    // Application and the operating system would be dropped without a message.
    content::ApplyDeviceSetup(engine, options.device);
    if (auto* application = engine.TryGet<app::Application>();
        application && options.operatingSystem)
        application->SetOperatingSystem(*options.operatingSystem);
    return {};
}

}  // namespace

int RunHeadless(const HeadlessOptions& options, std::ostream& errors) {
    const ParsedScript parsed = LoadScript(options.scriptPath, CoreSteps());
    if (!parsed.ok()) {
        for (const ScriptError& e : parsed.errors) {
            errors << FormatError(parsed.script.file, e) << '\n';
        }
        return kBadInput;
    }

    engine::Engine engine;
    if (const std::string why = SetUpEngine(engine, options); !why.empty()) {
        errors << why << '\n';
        return kBadInput;
    }
    // Checked only now because the scenes are added during set-up.
    if (!engine.HasScene(options.firstScene)) {
        errors << fmt::format("the game has no scene \"{}\" to start in\n", options.firstScene);
        return kBadInput;
    }
    engine.StartIn(options.firstScene);

    ScriptPlayer player(engine, {options.fps, options.firstScene, {1280, 720}});
    const PlayOutcome outcome = player.Play(parsed.script);
    // Pushes out buffered stdout text before the failure line is written to the other stream.
    std::fflush(stdout);
    if (outcome.ok)
        return kPassed;
    errors << fmt::format("{}:{}: {}: {}\n", parsed.script.file, outcome.line, outcome.source,
                          outcome.seen);
    return kFailed;
}

}  // namespace frontend::headless
