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

LoadedScript LoadPlaythrough(const std::string& path, std::ostream& errors) {
    LoadedScript loaded{LoadScript(path, CoreSteps()), std::nullopt};
    if (!loaded.parsed.ok()) {
        for (const ScriptError& e : loaded.parsed.errors) {
            errors << FormatError(loaded.parsed.script.file, e) << '\n';
        }
        loaded.exitCode = kBadInput;
    }
    return loaded;
}

int PlayAndReport(engine::Engine& engine, const ParsedScript& parsed, PlayerOptions options,
                  std::ostream& errors) {
    ScriptPlayer player(engine, std::move(options));
    const PlayOutcome outcome = player.Play(parsed.script);
    std::fflush(stdout);
    if (outcome.ok)
        return kPassed;
    errors << fmt::format("{}:{}: {}: {}\n", parsed.script.file, outcome.line, outcome.source,
                          outcome.seen);
    return kFailed;
}

int RunHeadless(const HeadlessOptions& options, std::ostream& errors) {
    const LoadedScript loaded = LoadPlaythrough(options.scriptPath, errors);
    if (loaded.exitCode)
        return *loaded.exitCode;

    engine::Engine engine;
    if (const std::string why = SetUpEngine(engine, options); !why.empty()) {
        errors << why << '\n';
        return kBadInput;
    }
    if (!engine.HasScene(options.firstScene)) {
        errors << fmt::format("the game has no scene \"{}\" to start in\n", options.firstScene);
        return kBadInput;
    }
    engine.StartIn(options.firstScene);
    return PlayAndReport(engine, loaded.parsed,
                         {.fps = options.fps, .firstScene = options.firstScene}, errors);
}

}  // namespace frontend::headless
