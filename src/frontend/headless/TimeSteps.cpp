// wait SECONDS, frame SECONDS, advance-clock SECONDS, set-clock "YYYY-MM-DD HH:MM:SS"
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <string>

#include "CoreSteps.h"
#include "ScriptPlayer.h"
#include "engine/Clock.h"
#include "engine/Time.h"

namespace frontend::headless {

namespace {

StepResult Wait(ScriptPlayer& player, const StepArgs& args) {
    player.RunFor(args.Number(0));
    return StepResult::Pass();
}

StepResult Frame(ScriptPlayer& player, const StepArgs& args) {
    player.RunFrame(static_cast<float>(args.Number(0)));
    return StepResult::Pass();
}

// One frame must be one engine step: a longer one would be cut to the engine's longest step,
// and an empty one is no frame a window runs.
std::string CheckFrameStep(const StepArgs& args) {
    const auto seconds = static_cast<float>(args.Number(0));
    if (seconds > 0 && seconds <= engine::Time::kDefaultMaxFrame)
        return {};
    return fmt::format(
        "SECONDS must be more than 0 and at most {:.6g} (the engine's longest step): \"{}\"",
        engine::Time::kDefaultMaxFrame, args.Text(0));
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

// Sets the local date and time the game sees, as --clock does at the start; the clock then
// moves with the frames from there.
StepResult SetClock(ScriptPlayer& player, const StepArgs& args) {
    player.engine().clock().Fix(*engine::Clock::Parse(args.Text(0)));
    return StepResult::Pass();
}

std::string CheckClockTime(const StepArgs& args) {
    if (engine::Clock::Parse(args.Text(0)))
        return {};
    return fmt::format("TIME is a local time like \"2025-06-02 09:00:00\": \"{}\"", args.Text(0));
}

}  // namespace

void AddTimeSteps(StepTable& table) {
    table.Add({"wait", {Arg::Seconds("SECONDS")}, Wait, {}});
    table.Add({"frame", {Arg::Seconds("SECONDS")}, Frame, CheckFrameStep});
    table.Add({"advance-clock", {Arg::Seconds("SECONDS")}, AdvanceClock, CheckClockStep});
    table.Add({"set-clock", {Arg::Text("TIME")}, SetClock, CheckClockTime});
}

}  // namespace frontend::headless
