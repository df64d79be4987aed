// A parsed playthrough script: its steps in order, each with the line it came from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "StepArgs.h"
#include "StepKind.h"

namespace frontend::headless {

struct Step {
    std::shared_ptr<const StepKind> kind;
    StepArgs args;
    int line = 0;
    std::string source;  // the line as written, without surrounding spaces
};

struct Script {
    std::string file;
    std::vector<Step> steps;
};

}  // namespace frontend::headless
