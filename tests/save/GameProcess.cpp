#include "GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace save::testing {

pid_t StartGame(const std::vector<std::string>& args, const std::string& errorsPath, bool asNobody,
                const std::string& outputPath) {
    std::vector<std::string> command;
    if (asNobody && geteuid() == 0) {
        command = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    command.push_back(std::string(MEADOW_BINARY_DIR) + "/meadow");
    command.insert(command.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        const auto into = [null](const std::string& path) {
            return path.empty() ? null : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        };
        dup2(into(outputPath), STDOUT_FILENO);
        dup2(into(errorsPath), STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace save::testing
