// One kind of script step: its name (one word, or two for families such as "expect scene"),
// the shapes of its arguments and the handler that plays it. Steps are added to a StepTable,
// so a new step needs no change to the parser.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ArgShape.h"
#include "StepArgs.h"
#include "StepResult.h"

namespace frontend::headless {

class ScriptPlayer;

using StepHandler = std::function<StepResult(ScriptPlayer&, const StepArgs&)>;
// A parse-time check beyond the single shapes (a value that must fit a type named by another
// argument); returns why the arguments do not fit, or an empty string.
using StepCheck = std::function<std::string(const StepArgs&)>;

struct StepKind {
    std::string name;
    std::vector<ArgShape> args;
    StepHandler run;
    StepCheck check;  // optional
};

}  // namespace frontend::headless
