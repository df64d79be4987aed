// What every front end does to an engine before the game is added: the log's echo, the random
// seed and the save file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace content {

struct RunStart {
    std::string prefsPath;  // empty: the save lives in memory only
    std::optional<std::uint32_t> seed;
    bool echoLog = true;  // the game's log lines to stdout
};

// Returns why the run cannot start ("--prefs PATH: what the store logged; the game stops"), or
// an empty string. An empty path logs that the save stays in memory.
// A save that cannot be used stops the run rather than playing on from memory: it would be
// lost at the first restart, far from the cause.
std::string StartRun(engine::Engine& engine, const RunStart& start);

}  // namespace content
