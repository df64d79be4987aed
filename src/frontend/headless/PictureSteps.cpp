// screenshot FILE
//
// In the window the picture is what the window shows after the last frame ran; without one
// there is nothing to take, and the step says so in the log and goes on, so that one script
// plays in both front ends.
#include <fmt/format.h>

#include <string>

#include "CoreSteps.h"
#include "ScriptPlayer.h"

namespace frontend::headless {

namespace {

StepResult Screenshot(ScriptPlayer& player, const StepArgs& args) {
    const std::string& path = args.Text(0);
    if (!player.options().screenshot) {
        player.engine().log().Info(
            fmt::format("script: no window, so no screenshot {} is taken", path));
        return StepResult::Pass();
    }
    if (const std::string why = player.options().screenshot(path); !why.empty())
        return StepResult::Fail(why);
    return StepResult::Pass();
}

}  // namespace

void AddPictureSteps(StepTable& table) {
    table.Add({"screenshot", {Arg::Text("FILE")}, Screenshot, {}});
}

}  // namespace frontend::headless
