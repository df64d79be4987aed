// Starts the real executable, build/meadow, as a child process: stdout and stderr each go to a
// file when one is named, else they are dropped. With `asNobody` a root test run drops to the
// unprivileged user, for whom file permissions hold.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace save::testing {

pid_t StartGame(const std::vector<std::string>& args, const std::string& errorsPath = {},
                bool asNobody = false, const std::string& outputPath = {});

// Waits for the child; its exit code, or -1 when a signal ended it.
int WaitForExit(pid_t pid);

}  // namespace save::testing
