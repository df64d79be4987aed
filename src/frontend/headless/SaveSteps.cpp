// set-pref KEY int|float|string VALUE, delete-pref KEY, seed N, restart
#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <optional>

#include "CoreSteps.h"
#include "Numbers.h"
#include "ScriptPlayer.h"

namespace frontend::headless {

namespace {

// The value must fit the type the script names, or the line is bad before anything runs.
std::string CheckPrefValue(const StepArgs& args) {
    const std::string& type = args.Text(1);
    const std::string& value = args.Text(2);
    if (type == "int" && !ParseInt32(value)) {
        return fmt::format("VALUE is not a 32-bit int: \"{}\"", value);
    }
    if (type == "float" && !ParseFloat(value)) {
        return fmt::format("VALUE is not a float: \"{}\"", value);
    }
    return {};
}

StepResult SetPref(ScriptPlayer& player, const StepArgs& args) {
    engine::PrefStore& prefs = player.engine().prefs();
    const std::string& key = args.Text(0);
    const std::string& type = args.Text(1);
    const std::string& value = args.Text(2);
    if (type == "int") {
        prefs.SetInt(key, *ParseInt32(value));
    } else if (type == "float") {
        prefs.SetFloat(key, *ParseFloat(value));
    } else {
        prefs.SetString(key, value);
    }
    return StepResult::Pass();
}

StepResult DeletePref(ScriptPlayer& player, const StepArgs& args) {
    player.engine().prefs().DeleteKey(args.Text(0));
    return StepResult::Pass();
}

// The seed is a whole number that fits the generator's 32 bits, as --seed takes it.
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, seed);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return seed;
}

std::string CheckSeed(const StepArgs& args) {
    if (ParseSeed(args.Text(0)))
        return {};
    return fmt::format("N is a whole number from 0 to 4294967295: \"{}\"", args.Text(0));
}

// Seeds the game's random generator, as --seed does; a later restart starts again from it.
StepResult Seed(ScriptPlayer& player, const StepArgs& args) {
    player.engine().random().Seed(*ParseSeed(args.Text(0)));
    return StepResult::Pass();
}

// Quits and starts again: statics reset, the save read back from its file.
StepResult Restart(ScriptPlayer& player, const StepArgs& /*args*/) {
    engine::Engine& engine = player.engine();
    engine.RestartApplication(player.options().firstScene);
    if (engine.activeScene() == player.options().firstScene)
        return StepResult::Pass();
    return StepResult::Fail(
        fmt::format("the application did not start again in \"{}\"", player.options().firstScene));
}

}  // namespace

void AddSaveSteps(StepTable& table) {
    table.Add(
        {"set-pref",
         {Arg::Text("KEY"), Arg::Choice("TYPE", {"int", "float", "string"}), Arg::Text("VALUE")},
         SetPref,
         CheckPrefValue});
    table.Add({"delete-pref", {Arg::Text("KEY")}, DeletePref, {}});
    table.Add({"seed", {Arg::Text("N")}, Seed, CheckSeed});
    table.Add({"restart", {}, Restart, {}});
}

}  // namespace frontend::headless
