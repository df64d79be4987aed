// The exit codes of a headless run (and of the executable's bad command lines).
#pragma once

namespace frontend::headless {

enum ExitCode : int {
    kPassed = 0,    // every step held
    kFailed = 1,    // a step failed: an expectation, a click on nothing, a timeout
    kBadInput = 2,  // a bad script line, an unreadable script or a bad command line
};

}  // namespace frontend::headless
