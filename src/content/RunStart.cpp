#include "RunStart.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/Engine.h"

namespace content {

std::string StartRun(engine::Engine& engine, const RunStart& start) {
    if (start.echoLog)
        engine.log().SetEcho(stdout);
    if (start.seed)
        engine.random().Seed(*start.seed);
    if (!engine.prefs().Open(start.prefsPath)) {
        if (engine.prefs().HeldByAnotherGame())
            return fmt::format("Meadow is already running with this save ({})", start.prefsPath);
        const auto& lines = engine.log().Lines();
        return fmt::format("--prefs {}: {}", start.prefsPath,
                           lines.empty() ? "cannot use the save" : lines.back().text);
    }
    return {};
}

}  // namespace content
