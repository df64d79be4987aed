#include "HeadlessRun.h"

#include <fmt/format.h>

#include <cstdio>

#include "CoreSteps.h"
#include "ExitCode.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "content/Bootstrap.h"

namespace headless {

namespace {

void SetUpEngine(engine::Engine& engine, const HeadlessOptions& options) {
    if (!options.quiet)
        engine.log().SetEcho(stdout);
    if (options.seed)
        engine.random().Seed(*options.seed);
    engine.prefs().Open(options.prefsPath);
    if (options.setUp) {
        options.setUp(engine);
    } else {
        content::Bootstrap(engine);
    }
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
    SetUpEngine(engine, options);
    if (!engine.HasScene(options.firstScene)) {
        errors << fmt::format("the game has no scene \"{}\" to start in\n", options.firstScene);
        return kBadInput;
    }
    engine.StartIn(options.firstScene);

    ScriptPlayer player(engine, {options.fps, options.firstScene, {1280, 720}});
    const PlayOutcome outcome = player.Play(parsed.script);
    std::fflush(stdout);
    if (outcome.ok)
        return kPassed;
    errors << fmt::format("{}:{}: {}: {}\n", parsed.script.file, outcome.line, outcome.source,
                          outcome.seen);
    return kFailed;
}

}  // namespace headless
