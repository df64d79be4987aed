// The consent flow at start-up and on request, for every answer the consent SDK can give:
// the lines, their levels, and whether the flow ends by initialising the ads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/CheckInternet.h"
#include "ads/PrivacyPolicy.h"
#include "support/NamedCase.h"

namespace ads {
namespace {

using testing::AdsFixture;

// A log line together with its level, so that the right text logged at the wrong level still fails
// a comparison.
struct Line {
    engine::LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this function through the argument's namespace and uses it to print a Line when
// a comparison fails.
void PrintTo(const Line& line, std::ostream* os) {
    *os << (line.level == engine::LogLevel::Error ? "error: " : "info: ") << line.text;
}

constexpr auto kError = engine::LogLevel::Error;
constexpr auto kInfo = engine::LogLevel::Normal;

// One answer of the consent SDK, with the lines the flow must log for it, in order.
struct FlowCase {
    const char* name;
    sdk::ConsentMode mode;
    bool dismiss;  // the player closes a shown form
    std::vector<Line> lines;
    bool initialisesAds;
};

class StartUpFlow : public AdsFixture, public ::testing::WithParamInterface<FlowCase> {};

// Lines of the consent flow, and the ads initialisation requests it makes.
std::vector<Line> ConsentLines(const engine::Log& log, std::size_t from) {
    std::vector<Line> out;
    const auto& lines = log.Lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
        // rfind from position 0 can match only at the start, so this is a prefix test.
        // "Initialization complete." does not pass it, which is why the tests count that line
        // separately.
        if (lines[i].text.rfind("Consent", 0) == 0)
            out.push_back({lines[i].level, lines[i].text});
    }
    return out;
}

TEST_P(StartUpFlow, LogsItsLinesAndInitialisesTheAdsWhereItShould) {
    const FlowCase& c = GetParam();
    consent().SetMode(c.mode);
    Start("all=never");
    // The ad layer's own start initialises first; then the step is armed again, so that a
    // second "Initialization complete." can only come from the consent flow's request.
    Settle();
    ads().issdkinitialize = false;
    const int before = LogLineCount("Initialization complete.");
    const std::size_t from = e.log().Lines().size();
    ManageConsent::instance->get()->UpdateConsentInformation();
    RunFor(1);
    if (c.dismiss) {
        ASSERT_TRUE(consent().formShowing());
        ASSERT_TRUE(consent().DismissForm());
        RunFor(1);
    } else {
        EXPECT_FALSE(consent().formShowing());
    }
    EXPECT_EQ(ConsentLines(e.log(), from), c.lines);
    EXPECT_EQ(LogLineCount("Initialization complete.") - before, c.initialisesAds ? 1 : 0);
}

// The dismiss flag is set for Required and DismissError, the two modes that put a form up.
// UpdateError and LoadError fail before a form appears and still expect the ads to be initialised.
INSTANTIATE_TEST_SUITE_P(
    Modes, StartUpFlow,
    ::testing::Values(
        FlowCase{"NotRequired",
                 sdk::ConsentMode::NotRequired,
                 false,
                 {{kInfo, "Consent Debug: Not Required"}, {kInfo, "Consent Status: NotRequired"}},
                 true},
        FlowCase{"Required",
                 sdk::ConsentMode::Required,
                 true,
                 {{kInfo, "Consent Status: Required"}},
                 true},
        FlowCase{"NoForm",
                 sdk::ConsentMode::NoForm,
                 false,
                 {{kError, "Consent Debug: Not Available"}},
                 true},
        FlowCase{"UpdateError",
                 sdk::ConsentMode::UpdateError,
                 false,
                 {{kError, "Consent Error: 1 Error making request: network unavailable."}},
                 true},
        FlowCase{"LoadError",
                 sdk::ConsentMode::LoadError,
                 false,
                 {{kError, "Consent Error: 2 Form unavailable: no form configured."}},
                 true},
        // A dismissal error ends the flow without initialising the ads.
        FlowCase{"DismissError",
                 sdk::ConsentMode::DismissError,
                 true,
                 {{kInfo, "Consent Status: Required"},
                  {kError, "Consent Error: 3 Form dismissal failed: internal error."}},
                 false}),
    CaseName<FlowCase>);

// One consent mode for a form requested from the menu. There is no dismiss flag here: formShown
// decides both whether a form must be up and whether the test closes it.
struct MenuCase {
    const char* name;
    sdk::ConsentMode mode;
    bool formShown;
    std::vector<Line> lines;  // after the player closes a shown form
};

class MenuForm : public AdsFixture, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuForm, ShowsTheFormWhateverTheStatusAndNeverInitialisesTheAds) {
    const MenuCase& c = GetParam();
    consent().SetMode(c.mode);
    Start("all=never");
    // The start-up flow first, as on every start; a form it shows is closed.
    ManageConsent::instance->get()->UpdateConsentInformation();
    RunFor(1);
    if (consent().DismissForm())
        RunFor(1);
    ads().issdkinitialize = false;
    const int before = LogLineCount("Initialization complete.");
    const std::size_t from = e.log().Lines().size();
    ManageConsent::instance->get()->ShowConsentFormIfAccepted();
    RunFor(1);
    EXPECT_EQ(consent().formShowing(), c.formShown);
    if (c.formShown) {
        consent().DismissForm();
        RunFor(1);
    }
    EXPECT_EQ(ConsentLines(e.log(), from), c.lines);
    EXPECT_EQ(LogLineCount("Initialization complete."), before);
}

// Compare with the start-up cases: NotRequired shows no form there but does here. In Required the
// form closed at start-up leaves the status Obtained, while in DismissError the failed dismissal
// leaves it at Required.
INSTANTIATE_TEST_SUITE_P(
    Modes, MenuForm,
    ::testing::Values(
        MenuCase{"NotRequired",
                 sdk::ConsentMode::NotRequired,
                 true,
                 {{kInfo, "Consent Status: NotRequired"}}},
        // Given at start-up, consent stays given; the form shows all the same.
        MenuCase{
            "Required", sdk::ConsentMode::Required, true, {{kInfo, "Consent Status: Obtained"}}},
        MenuCase{"LoadError",
                 sdk::ConsentMode::LoadError,
                 false,
                 {{kError, "Consent Error: 2 Form unavailable: no form configured."}}},
        MenuCase{"DismissError",
                 sdk::ConsentMode::DismissError,
                 true,
                 {{kInfo, "Consent Status: Required"},
                  {kError, "Consent Error: 3 Form dismissal failed: internal error."}}}),
    CaseName<MenuCase>);

TEST_F(AdsFixture, TheConsentRequestIsBuiltAnewWithTheDebugSettings) {
    Start("all=never");
    ManageConsent::instance->get()->UpdateConsentInformation();
    const auto& request = consent().lastRequest();
    // Checked with ASSERT because the lines below dereference the request.
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->tagForUnderAgeOfConsent);
    EXPECT_EQ(request->debugSettings.debugGeography, sdk::DebugGeography::EEA);
    ASSERT_EQ(request->debugSettings.testDeviceHashedIds.size(), 4u);
    // The ids are checked by shape, not by value: 32 characters, each a digit or an upper-case A
    // to F. find_first_not_of gives npos when no other character occurs, so a lower-case letter
    // would fail.
    for (const std::string& id : request->debugSettings.testDeviceHashedIds) {
        EXPECT_EQ(id.size(), 32u) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
    }
}

// [SECTION] privacy panel

struct PanelCase {
    const char* name;
    int accepted;  // "PrivacyPolicy" before the start
    // True also means that the loading canvas must still be hidden after the start.
    bool panelStays;
};

class PrivacyPanel : public AdsFixture, public ::testing::WithParamInterface<PanelCase> {};

// The stored value decides which of two objects is visible after the start, the panel or the
// loading canvas; the consent request is made in both cases.
TEST_P(PrivacyPanel, StartsTheConsentFlowOnEveryStartAndShowsUntilAccepted) {
    const PanelCase& c = GetParam();
    e.prefs().SetInt("PrivacyPolicy", c.accepted);
    Start("all=never", [](engine::Engine& engine) {
        engine::GameObject& loading = engine.CreateObject("LoadingCanvas");
        // The canvas begins inactive, and Find does not report inactive objects. The checks below
        // can therefore use Find to tell whether the panel code has switched the canvas on.
        loading.SetActive(false);
        engine.CreateObject("PrivacyPolicy").AddComponentWith<PrivacyPolicy>([&](PrivacyPolicy& p) {
            p.LoadingCanvas = engine::Handle<engine::GameObject>(loading);
        });
    });
    EXPECT_TRUE(consent().lastRequest()) << "the consent update runs either way";
    EXPECT_EQ(e.Find("PrivacyPolicy") != nullptr, c.panelStays);
    EXPECT_EQ(e.Find("LoadingCanvas") != nullptr, !c.panelStays);
    // With the policy accepted earlier the panel is already gone, so there is nothing left to
    // accept.
    if (!c.panelStays)
        return;
    e.FindObjectOfType<PrivacyPolicy>()->AcceptPolicy();
    // This is the value the AfterAcceptance case starts with, so the next start goes straight to
    // the loading canvas.
    EXPECT_EQ(e.prefs().GetInt("PrivacyPolicy"), 1);
    EXPECT_EQ(e.Find("PrivacyPolicy"), nullptr);
    EXPECT_NE(e.Find("LoadingCanvas"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Starts, PrivacyPanel,
                         ::testing::Values(PanelCase{"FirstStart", 0, true},
                                           PanelCase{"AfterAcceptance", 1, false}),
                         CaseName<PanelCase>);

// Exit is called directly, and the quit shows up as a request on the application services that the
// test can read.
TEST_F(AdsFixture, ThePrivacyPanelsExitQuits) {
    Start("all=never", [](engine::Engine& engine) {
        engine.CreateObject("PrivacyPolicy").AddComponent<PrivacyPolicy>();
    });
    e.FindObjectOfType<PrivacyPolicy>()->Exit();
    EXPECT_TRUE(application().quitRequested());
}

// [SECTION] connectivity watcher

struct OnlineCase {
    const char* name;
    bool onlineAtStart;
    int loaded;  // "loaded" lines after going online, a menu revisit, and off and on again
};

class Connectivity : public AdsFixture, public ::testing::WithParamInterface<OnlineCase> {};

TEST_P(Connectivity, LogsLoadedOnceWhenTheInternetFirstComes) {
    const OnlineCase& c = GetParam();
    application().SetInternetReachability(c.onlineAtStart ? app::Reachability::ViaCarrierDataNetwork
                                                          : app::Reachability::NotReachable);
    Start("all=never", [](engine::Engine& engine) {
        engine.CreateObject("CheckInternet").AddComponent<CheckInternet>();
    });
    RunFor(0.2);
    EXPECT_EQ(LogLineCount("loaded"), 0);
    application().SetInternetReachability(app::Reachability::ViaLocalAreaNetwork);
    RunFor(0.2);
    // A new visit to the start-up scene brings a copy, which goes.
    e.LoadScene("Menu");
    RunFor(0.2);
    EXPECT_EQ(e.FindObjectsOfType<CheckInternet>().size(), 1u);
    application().SetInternetReachability(app::Reachability::NotReachable);
    RunFor(0.2);
    application().SetInternetReachability(app::Reachability::ViaCarrierDataNetwork);
    RunFor(0.2);
    EXPECT_EQ(LogLineCount("loaded"), c.loaded);
}

INSTANTIATE_TEST_SUITE_P(Starts, Connectivity,
                         ::testing::Values(OnlineCase{"Offline", false, 1},
                                           OnlineCase{"Online", true, 0}),
                         CaseName<OnlineCase>);

}  // namespace
}  // namespace ads
