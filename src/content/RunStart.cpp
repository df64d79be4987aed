#include "RunStart.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "engine/Engine.h"

namespace content {

std::string StartRun(engine::Engine& engine, const RunStart& start) {
    engine::Log& log = engine.log();
    // The save's lines are echoed once the save is known to be usable: a failure stops the run,
    // and its one line on the error stream says why.
    const std::size_t first = log.Lines().size();
    if (start.seed)
        engine.random().Seed(*start.seed);
    if (!engine.prefs().Open(start.prefsPath)) {
        if (engine.prefs().HeldByAnotherGame())
            return fmt::format("Meadow is already running with this save ({})", start.prefsPath);
        const std::string& why = engine.prefs().OpenProblem();
        return fmt::format("--prefs {}: {}; the game stops", start.prefsPath,
                           why.empty() ? std::string("cannot use the save") : why);
    }
    if (start.prefsPath.empty())
        log.Info(
            "save: no save file (neither XDG_DATA_HOME nor HOME is set, and --prefs names "
            "none): progress stays in memory and is lost when the game closes");
    if (start.echoLog) {
        log.SetEcho(stdout);
        log.EchoFrom(first);
    }
    return {};
}

}  // namespace content
