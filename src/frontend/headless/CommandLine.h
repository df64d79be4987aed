// The executable's command line, for both front ends: its options, and the parse that turns
// argv into them. Kept apart from main so that tests and the fuzzer reach the parse without
// starting the game.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/WindowSize.h"
#include "content/DeviceSetup.h"
#include "engine/Clock.h"

namespace frontend::headless {

struct CommandLine {
    std::string prefs;  // the save file; the user's data folder unless --prefs names one
    std::optional<std::uint32_t> seed;
    bool headless = false;
    std::string script;
    int fps = 60;
    bool quiet = false;
    std::string screenshot;
    int frames = 0;
    app::WindowSize window;         // --window WxH
    std::string scene;              // the scene the window starts in
    std::optional<std::string> os;  // --os: the operating-system description read
    content::DeviceSetup device;    // --ads, --consent, --offline
    // --clock: where a script's local clock starts (Clock::kHeadlessStart unless given).
    engine::Clock::TimePoint clock = *engine::Clock::Parse(engine::Clock::kHeadlessStart);
    bool clockGiven = false;  // --clock was on the command line
    std::string record;       // --record: the window's run is recorded into this file
};

struct ParsedCommandLine {
    CommandLine line;
    // Set when the program ends here: 0 after --help (printed to `out`), 2 for a bad command
    // line (one line naming the problem, printed to `errors`).
    std::optional<int> exitCode;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& errors);

}  // namespace frontend::headless
