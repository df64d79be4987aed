// Turns the text of a playthrough script into steps. Every line is checked (the step name,
// the number of arguments, each argument's shape) before anything runs, and every bad line
// is reported, not just the first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Script.h"
#include "StepTable.h"

namespace frontend::headless {

struct ScriptError {
    int line = 0;  // 0: about the file as a whole
    std::string message;
};

struct ParsedScript {
    Script script;
    std::vector<ScriptError> errors;
    bool ok() const { return errors.empty(); }
};

ParsedScript ParseScript(std::string_view text, std::string file, const StepTable& table);
// Reads and parses a file; a file that cannot be read is one error on line 0.
ParsedScript LoadScript(const std::string& path, const StepTable& table);

// "FILE:LINE: message" (or "FILE: message" for the file as a whole).
std::string FormatError(const std::string& file, const ScriptError& error);

}  // namespace frontend::headless
