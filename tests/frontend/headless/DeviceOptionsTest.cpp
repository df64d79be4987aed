// The device options of the command line (--ads, --consent, --offline) and what a run made
// from them sets in the SDK stand-ins and the application.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "content/Bootstrap.h"
#include "content/DeviceSetup.h"
#include "engine/Engine.h"
#include "frontend/headless/CommandLine.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"
#include "support/NamedCase.h"

namespace frontend::headless {
namespace {

// One command line's extra arguments and the state expected after they have passed through the
// parser and the device setup. The arguments are string literals, so the pointers copied into argv
// stay valid for the whole test.
struct DeviceCase {
    const char* name;
    std::vector<const char*> args;
    sdk::Fill rewarded, video, banner;
    sdk::ConsentMode consent;
    bool offline;
};

class DeviceOptions : public ::testing::TestWithParam<DeviceCase> {};

// Follows the options from text to effect: ParseCommandLine turns them into a device setup,
// ApplyDeviceSetup writes that into a new engine, and the expectations read it back from the
// subsystems themselves rather than from the parsed values.
TEST_P(DeviceOptions, ReachTheSdksAndTheApplication) {
    const DeviceCase& c = GetParam();
    std::vector<const char*> argv = {"meadow", "--headless", "--script", "x.script"};
    // The case's arguments follow a fixed headless command line, so an empty list checks the
    // defaults.
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::ostringstream out, errors;
    const ParsedCommandLine parsed =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, errors);
    // A set exitCode means the parser wants the program to end instead of running, so the test
    // stops here before using parsed.line and shows the parser's messages.
    ASSERT_FALSE(parsed.exitCode) << errors.str();

    engine::Engine e;
    // The subsystems have to be in the engine before the setup is applied, because the setup and
    // the Get calls below work on them.
    content::AddPlatformSubsystems(e);
    content::ApplyDeviceSetup(e, parsed.line.device);
    const sdk::AdFills& fills = e.Get<sdk::MobileAds>().fills();
    EXPECT_EQ(fills.Get(sdk::AdKind::Rewarded), c.rewarded);
    EXPECT_EQ(fills.Get(sdk::AdKind::Banner), c.banner);
    // The video fill is read from VideoAds, while the rewarded and banner fills share the
    // MobileAds table.
    EXPECT_EQ(e.Get<sdk::VideoAds>().fill(), c.video);
    EXPECT_EQ(e.Get<sdk::UserConsent>().mode(), c.consent);
    // Going offline shows up as the application's reachability, so both values of the flag are
    // checked by one comparison.
    EXPECT_EQ(e.Get<app::Application>().internetReachability() == app::Reachability::NotReachable,
              c.offline);
}

// In EverySetting, all=never covers the three formats, then video=fail and banner=fill replace it
// for their own, which leaves Never on rewarded alone. OneFormat checks the reverse: naming one
// format leaves the others at their default Fill.
INSTANTIATE_TEST_SUITE_P(Lines, DeviceOptions,
                         ::testing::Values(DeviceCase{"Defaults",
                                                      {},
                                                      sdk::Fill::Fill,
                                                      sdk::Fill::Fill,
                                                      sdk::Fill::Fill,
                                                      sdk::ConsentMode::NotRequired,
                                                      false},
                                           DeviceCase{"EverySetting",
                                                      {"--ads", "all=never,video=fail,banner=fill",
                                                       "--consent", "dismiss-error", "--offline"},
                                                      sdk::Fill::Never,
                                                      sdk::Fill::Fail,
                                                      sdk::Fill::Fill,
                                                      sdk::ConsentMode::DismissError,
                                                      true},
                                           DeviceCase{"OneFormat",
                                                      {"--ads", "rewarded=fail"},
                                                      sdk::Fill::Fail,
                                                      sdk::Fill::Fill,
                                                      sdk::Fill::Fill,
                                                      sdk::ConsentMode::NotRequired,
                                                      false}),
                         CaseName<DeviceCase>);

}  // namespace
}  // namespace frontend::headless
