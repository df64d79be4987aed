// The operating-system description of a headless run (--os) is what the game reads: the main
// menu's quality settings show its API level, and a description without one is logged.
#include <gtest/gtest.h>

#include <sstream>

#include "PlayerFixture.h"
#include "frontend/headless/ExitCode.h"
#include "frontend/headless/HeadlessRun.h"
#include "support/NamedCase.h"

namespace frontend::headless::testing {
namespace {

// The name becomes the readable part of the test's name through CaseName, and os is passed on
// unchanged as the description under test.
struct OsCase {
    const char* name;
    const char* os;
    const char* check;  // the script's last step
};

class OperatingSystemOption : public ::testing::TestWithParam<OsCase> {};

// The run happens inside the test process, so its errors land in a string stream that is printed
// when the exit code is not kPassed. NameAdded is set before the wait for the menu, and the
// settings are opened before the last step looks at them.
TEST_P(OperatingSystemOption, ReachesTheQualitySettings) {
    const OsCase& c = GetParam();
    const TempFile script(".script");
    script.Write(std::string("set-pref NameAdded int 1\nwait-until active menu 15\n"
                             "click Setting\n") +
                 c.check + "\n");
    HeadlessOptions options;
    options.scriptPath = script.path();
    options.quiet = true;
    options.operatingSystem = c.os;
    std::ostringstream errors;
    EXPECT_EQ(RunHeadless(options, errors), kPassed) << errors.str();
}

// Api28 shows that the number after "API-" counts, not the Android version 9 before it or the text
// after it. In NoNumber the escapes are undone twice: C++ turns each \\\" into \", and the script
// parser turns that into a plain quote, so the log is searched for "Desktop Linux" in quotes.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, OperatingSystemOption,
    ::testing::Values(OsCase{"Api28", "Android OS 9 / API-28 (PPR1)", "expect text apino 28"},
                      OsCase{"Api21", "Android OS 5.0 / API-21", "expect text apino 21"},
                      OsCase{"NoNumber", "Desktop Linux",
                             "expect log \"qualitysetting: no API level in the operating system "
                             "\\\"Desktop Linux\\\"\""}),
    CaseName<OsCase>);

// The operatingSystem field is left untouched here, so the 30 comes from the default.
TEST(OperatingSystemOptionDefault, WithoutTheOptionTheDeviceReportsApi30) {
    const TempFile script(".script");
    script.Write(
        "set-pref NameAdded int 1\nwait-until active menu 15\nclick Setting\n"
        "expect text apino 30\n");
    HeadlessOptions options;
    options.scriptPath = script.path();
    options.quiet = true;
    std::ostringstream errors;
    EXPECT_EQ(RunHeadless(options, errors), kPassed) << errors.str();
}

}  // namespace
}  // namespace frontend::headless::testing
