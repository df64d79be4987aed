// wait SECONDS, advance-clock SECONDS
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <string>

#include "CoreSteps.h"
#include "ScriptPlayer.h"

namespace frontend::headless {

namespace {

StepResult Wait(ScriptPlayer& player, const StepArgs& args) {
    player.RunFor(args.Number(0));
    return StepResult::Pass();
}

// Moves the date and time the game sees; whole seconds are all the clock keeps.
StepResult AdvanceClock(ScriptPlayer& player, const StepArgs& args) {
    const auto seconds = static_cast<std::chrono::seconds::rep>(std::llround(args.Number(0)));
    player.engine().clock().Advance(std::chrono::seconds(seconds));
    return StepResult::Pass();
}

// The clock keeps whole seconds in 64 bits; a century is more than any reward ladder needs.
std::string CheckClockStep(const StepArgs& args) {
    constexpr double kCentury = 100.0 * 365 * 24 * 3600;
    if (args.Number(0) <= kCentury)
        return {};
    return fmt::format("SECONDS must be at most {:.0f} (a century): \"{}\"", kCentury,
                       args.Text(0));
}

}  // namespace

void AddTimeSteps(StepTable& table) {
    table.Add({"wait", {Arg::Seconds("SECONDS")}, Wait, {}});
    table.Add({"advance-clock", {Arg::Seconds("SECONDS")}, AdvanceClock, CheckClockStep});
}

}  // namespace frontend::headless
