// One headless run of the game: parse the script (every line, before anything runs), make
// the engine and the game, play the script, report.
//
// Exit codes (ExitCode.h): 0 every step held; 1 a step failed, reported as
// "FILE:LINE: <the step>: <what was seen>"; 2 the script is bad, reported as
// "FILE:LINE: message" for every bad line, or the save file (--prefs) cannot be used.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "content/DeviceSetup.h"
#include "engine/Engine.h"
#include "game/Scenes.h"

namespace frontend::headless {

struct HeadlessOptions {
    std::string scriptPath;
    std::string prefsPath;  // empty: the save lives in memory only
    std::optional<std::uint32_t> seed;
    float fps = 60;
    bool quiet = false;  // when false the game's log lines are echoed to stdout
    std::string firstScene{game::Scenes::kFirst};
    // The operating-system description the game reads (quality settings); unset: the
    // application's own.
    std::optional<std::string> operatingSystem;
    content::DeviceSetup device;  // the ad networks, the consent region, the reachability
    // Where the local clock starts; it then moves only with the frames and advance-clock.
    engine::Clock::TimePoint clockStart = *engine::Clock::Parse(engine::Clock::kHeadlessStart);
    // Adds the subsystems and scenes; content::Bootstrap when empty.
    std::function<void(engine::Engine&)> setUp;
};

int RunHeadless(const HeadlessOptions& options, std::ostream& errors);

// The script at `path` read with every step a script may use; a bad one is reported to
// `errors` as RunHeadless reports it, and `exitCode` holds the code to exit with.
struct LoadedScript {
    ParsedScript parsed;
    std::optional<int> exitCode;  // set when the script is bad
};
LoadedScript LoadPlaythrough(const std::string& path, std::ostream& errors);

// Plays a parsed script on a game that runs already (another front end made it and runs the
// frames through `options`), reports a failing step as RunHeadless does and returns the exit
// code.
int PlayAndReport(engine::Engine& engine, const ParsedScript& parsed, PlayerOptions options,
                  std::ostream& errors);

}  // namespace frontend::headless
