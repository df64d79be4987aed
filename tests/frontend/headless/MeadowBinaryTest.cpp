// The real executable: command lines and exit codes as a shell sees them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PlayerFixture.h"

namespace frontend::headless::testing {
namespace {

// The code starts at -1, which none of the expected exit codes equals, so a run that did not end
// in a normal exit cannot pass for a real result.
struct Outcome {
    int code = -1;
    std::string out, err;
};

// A file that cannot be opened gives an empty string rather than an error, so a missing output
// file reads like a run that printed nothing.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs build/meadow with `args` (already quoted for the shell), without a display, so that a
// command line that would open the window says why it cannot rather than opening one. `env`
// sets the environment it runs in.
Outcome Meadow(const std::string& args,
               const std::string& env = "env -u DISPLAY -u WAYLAND_DISPLAY") {
    const TempFile out(".out");
    const TempFile err(".err");
    const std::string command = env + " '" + MEADOW_BINARY_DIR + "/meadow' " + args + " >'" +
                                out.path() + "' 2>'" + err.path() + "'";
    const int status = std::system(command.c_str());
    Outcome run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(out.path());
    run.err = Slurp(err.path());
    return run;
}

// The whole error stream is compared, not a part of it, so one additional line of output would
// fail the test. The bad step is the second line written, hence the 2 after the file name.
TEST(MeadowBinary, BadScriptExitsTwoWithFileAndLine) {
    const TempFile script(".script");
    const TempFile save(".sqlite3");
    script.Write("expect scene MainMenu\njump high\n");
    const Outcome run =
        Meadow("--headless --quiet --prefs '" + save.path() + "' --script '" + script.path() + "'");
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, script.path() + ":2: unknown step \"jump\"\n");
}

// An X display number no server listens on.
int UnusedDisplay() {
    for (int display = 97;; ++display) {
        const std::string n = std::to_string(display);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + n) &&
            !std::filesystem::exists("/tmp/.X" + n + "-lock"))
            return display;
    }
}

// DISPLAY naming no server is no display at all: the game says so at once rather than running
// unseen in SDL's offscreen driver (the timeout turns a run that never ends into 124). SDL's
// video start leaves a buffer of the system's message bus behind, which the sanitizer build's
// leak check would count against the game, as the window tests know.
TEST(MeadowBinary, DisplayWithNoServerExitsTwo) {
    const TempFile save(".sqlite3");
    const std::string display = ":" + std::to_string(UnusedDisplay());
    const Outcome run = Meadow(
        "--quiet --prefs '" + save.path() + "'",
        "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 DISPLAY=" + display +
            " timeout 10");
    EXPECT_EQ(run.code, 2) << run.err;
    EXPECT_NE(run.err.find("cannot open the display " + display), std::string::npos) << run.err;
}

// An empty inErr matches whatever was printed, because searching for an empty string succeeds at
// position 0; the --help row thus checks its exit code alone.
struct CommandLine {
    std::string args;
    int code;
    std::string inErr;  // a part of the error stream
    friend void PrintTo(const CommandLine& c, std::ostream* os) { *os << "meadow " << c.args; }
};

class MeadowCommandLine : public ::testing::TestWithParam<CommandLine> {};

// The failing rows share the code 2, so the text in the error stream is what shows that the
// intended option was turned down. This test does not write x.script: those rows expect the
// complaint about the option, not one about reading the script.
TEST_P(MeadowCommandLine, ExitsWithItsCode) {
    const Outcome run = Meadow(GetParam().args);
    EXPECT_EQ(run.code, GetParam().code) << run.err;
    EXPECT_NE(run.err.find(GetParam().inErr), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, MeadowCommandLine,
    ::testing::Values(CommandLine{"--help", 0, ""}, CommandLine{"--bogus", 2, "--bogus"},
                      CommandLine{"--headless", 2, "--script"},
                      CommandLine{"--headless --fps 0 --script x.script", 2, "--fps"},
                      CommandLine{"--seed many --headless --script x.script", 2, "--seed"},
                      CommandLine{"--headless --script /no/such.script", 2, "cannot read"},
                      CommandLine{"", 2, "use --headless"},
                      CommandLine{"--screenshot shot.png --frames 3", 2, "use --headless"},
                      CommandLine{"--window 640", 2, "--window"},
                      CommandLine{"--window 0x480", 2, "--window"},
                      CommandLine{"--window 16384x16384", 2, "at most 7680 pixels a side"},
                      CommandLine{"--screenshot '' --frames 3", 2, "--screenshot: FILE is empty"},
                      CommandLine{"--headless --fps 2 --script x.script", 2, "at least 3"},
                      CommandLine{"--headless --scene MainScene --script x.script", 2, "--scene"},
                      CommandLine{"--ads banner=sometimes --headless --script x.script", 2,
                                  "--ads"},
                      CommandLine{"--consent maybe --headless --script x.script", 2, "--consent"}));

}  // namespace
}  // namespace frontend::headless::testing
