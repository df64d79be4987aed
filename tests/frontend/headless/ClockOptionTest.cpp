// The local clock of a headless run (--clock) starts where the command line says, so a script
// can count days from a known date; a year's last evening rolls into the next year.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "PlayerFixture.h"
#include "frontend/headless/CommandLine.h"
#include "frontend/headless/ExitCode.h"
#include "frontend/headless/HeadlessRun.h"

namespace frontend::headless::testing {
namespace {

TEST(ClockOption, TheParsedStartReachesTheDailyDueMoment) {
    const std::array<const char*, 6> argv{"meadow",   "--headless", "--script",
                                          "x.script", "--clock",    "2025-12-31 22:15:40"};
    std::ostringstream out, errors;
    const ParsedCommandLine parsed =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, errors);
    ASSERT_FALSE(parsed.exitCode) << errors.str();
    EXPECT_EQ(engine::Clock::Format(parsed.line.clock), "2025-12-31 22:15:40");

    const TempFile script(".script");
    script.Write(
        "set-pref NameAdded int 1\nwait-until active menu 15\nwait 0.1\n"
        "expect pref year 2026\nexpect pref month 1\nexpect pref day 1\nexpect pref hour 22\n"
        "expect pref minute 15\n");
    HeadlessOptions options;
    options.scriptPath = script.path();
    options.quiet = true;
    options.clockStart = parsed.line.clock;
    EXPECT_EQ(RunHeadless(options, errors), kPassed) << errors.str();
}

}  // namespace
}  // namespace frontend::headless::testing
