// --record FILE: the window's run is recorded into FILE. It is the window's alone (not with
// --headless, --script or --screenshot), and it takes --clock, as a script does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frontend/headless/CommandLine.h"
#include "frontend/headless/ExitCode.h"

namespace frontend::headless::testing {
namespace {

ParsedCommandLine Parse(std::vector<const char*> args, std::string* errors = nullptr) {
    args.insert(args.begin(), "meadow");
    std::ostringstream out, err;
    ParsedCommandLine parsed =
        ParseCommandLine(static_cast<int>(args.size()), args.data(), out, err);
    if (errors)
        *errors = err.str();
    return parsed;
}

TEST(RecordOption, NamesTheFileAndTakesTheClock) {
    const ParsedCommandLine parsed =
        Parse({"--record", "bug.script", "--seed", "9", "--clock", "2026-01-02 03:04:05"});
    ASSERT_FALSE(parsed.exitCode);
    EXPECT_EQ(parsed.line.record, "bug.script");
    EXPECT_TRUE(parsed.line.clockGiven);
    EXPECT_EQ(engine::Clock::Format(parsed.line.clock), "2026-01-02 03:04:05");
    EXPECT_FALSE(Parse({"--record", "bug.script"}).line.clockGiven);
}

struct Refused {
    std::vector<const char*> args;
    std::string said;
};
class RecordRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(RecordRefused, WithOneLineSayingWhy) {
    std::string errors;
    const ParsedCommandLine parsed = Parse(GetParam().args, &errors);
    EXPECT_EQ(parsed.exitCode, kBadInput);
    EXPECT_NE(errors.find(GetParam().said), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RecordRefused,
    ::testing::Values(
        Refused{{"--record", "a.script", "--headless", "--script", "b.script"}, "--record"},
        Refused{{"--record", "a.script", "--script", "b.script"}, "--record"},
        Refused{{"--record", "a.script", "--screenshot", "a.png", "--frames", "2"}, "--record"},
        Refused{{"--record", ""}, "FILE is empty"},
        Refused{{"--clock", "2026-01-02 03:04:05"}, "--clock needs --script or --record"}));

}  // namespace
}  // namespace frontend::headless::testing
