// The consent SDK stand-in by its modes, and the second video network's loads and shows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "support/NamedCase.h"

namespace sdk {
namespace {

using testing::SdkFixture;

// Holds the expected answers in the order of the steps: update, load, show and dismiss. A step
// expected to fail ends the test, so the fields after it are not read; UpdateError, for example,
// is judged by `updateFails` alone.
struct ModeCase {
    const char* name;
    ConsentMode mode;
    bool updateFails;
    bool formAvailable;
    ConsentStatus status;
    bool loadFails;
    bool dismissFails;
    ConsentStatus afterDismiss;
};

class ConsentModes : public SdkFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ConsentModes, AnswerEachStepAsTheModeSays) {
    const ModeCase& c = GetParam();
    consent.SetMode(c.mode);
    std::optional<std::optional<FormError>> updated;
    consent.Update({}, [&](std::optional<FormError> error) { updated = error; });
    RunFor(0.35);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->has_value(), c.updateFails);
    if (c.updateFails)
        return;
    EXPECT_EQ(consent.IsConsentFormAvailable(), c.formAvailable);
    EXPECT_EQ(consent.status(), c.status);
    std::shared_ptr<ConsentForm> form;
    bool loadFailed = false;
    consent.LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> error) {
        form = f;
        loadFailed = error.has_value();
    });
    RunFor(0.35);
    EXPECT_EQ(loadFailed, c.loadFails);
    if (c.loadFails)
        return;
    ASSERT_NE(form, nullptr);
    std::optional<std::optional<FormError>> dismissed;
    form->Show([&](std::optional<FormError> error) { dismissed = error; });
    EXPECT_TRUE(consent.formShowing());
    RunFor(1);
    EXPECT_FALSE(dismissed) << "the form waits for the player";
    ASSERT_TRUE(consent.DismissForm());
    EXPECT_FALSE(consent.formShowing());
    RunFor(0.35);
    ASSERT_TRUE(dismissed);
    EXPECT_EQ(dismissed->has_value(), c.dismissFails);
    EXPECT_EQ(consent.status(), c.afterDismiss);
}

// NotRequired still offers a form that can be loaded and shown. NoForm has the same status, but
// there the load fails.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConsentModes,
    ::testing::Values(ModeCase{"NotRequired", ConsentMode::NotRequired, false, true,
                               ConsentStatus::NotRequired, false, false,
                               ConsentStatus::NotRequired},
                      ModeCase{"Required", ConsentMode::Required, false, true,
                               ConsentStatus::Required, false, false, ConsentStatus::Obtained},
                      ModeCase{"NoForm", ConsentMode::NoForm, false, false,
                               ConsentStatus::NotRequired, true, false, ConsentStatus::NotRequired},
                      ModeCase{"UpdateError", ConsentMode::UpdateError, true, false,
                               ConsentStatus::Unknown, false, false, ConsentStatus::Unknown},
                      ModeCase{"LoadError", ConsentMode::LoadError, false, true,
                               ConsentStatus::Required, true, false, ConsentStatus::Required},
                      ModeCase{"DismissError", ConsentMode::DismissError, false, true,
                               ConsentStatus::Required, false, true, ConsentStatus::Required}),
    CaseName<ModeCase>);

TEST(ConsentModeNames, ReadBackAsTheyAreWritten) {
    for (ConsentMode mode :
         {ConsentMode::NotRequired, ConsentMode::Required, ConsentMode::NoForm,
          ConsentMode::UpdateError, ConsentMode::LoadError, ConsentMode::DismissError})
        EXPECT_EQ(ParseConsentMode(ToString(mode)), mode);
    EXPECT_FALSE(ParseConsentMode("maybe"));
}

TEST_F(SdkFixture, AVideoPlacementLoadsShowsOnceAndCompletesAsThePlayerEndsIt) {
    std::vector<std::string> heard;
    video.Initialize("1234", true, {[&] { heard.push_back("init"); }, {}});
    RunFor(0.6);
    ASSERT_TRUE(video.isInitialized());
    video.Load("rewardedVideo",
               {[&](const std::string& p) { heard.push_back("loaded " + p); }, {}});
    RunFor(0.6);
    ASSERT_TRUE(video.IsLoaded("rewardedVideo"));
    VideoShowListener listener{
        [&](const std::string& p, VideoShowError error, const std::string&) {
            heard.push_back("failed " + p + " " + std::string(ToString(error)));
        },
        [&](const std::string& p) { heard.push_back("start " + p); },
        {},
        [&](const std::string& p, VideoShowCompletion s) {
            heard.push_back("complete " + p + " " + std::string(ToString(s)));
        }};
    video.Show("rewardedVideo", listener);
    video.Show("rewardedVideo", listener);
    RunFor(0.1);
    ASSERT_TRUE(video.Showing());
    EXPECT_TRUE(video.CloseShown());
    video.Show("rewardedVideo", listener);
    RunFor(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "init", "loaded rewardedVideo", "start rewardedVideo",
                         "failed rewardedVideo ALREADY_SHOWING", "complete rewardedVideo SKIPPED",
                         "failed rewardedVideo NOT_READY"}));
}

struct VideoFailCase {
    const char* name;
    bool initialise;
    Fill fill;
    // Empty both for a load that fills and for one that gets no answer; `loaded` tells the two
    // apart.
    std::optional<std::string> failure;  // the error kind of the load, if it fails
    bool loaded;
};

class VideoLoads : public SdkFixture, public ::testing::WithParamInterface<VideoFailCase> {};

TEST_P(VideoLoads, AnswerAsTheFillSays) {
    const VideoFailCase& c = GetParam();
    video.SetFill(c.fill);
    if (c.initialise) {
        video.Initialize("1234", true, {});
        RunFor(0.6);
    }
    std::optional<std::string> failure;
    bool loaded = false;
    video.Load("video", {[&](const std::string&) { loaded = true; },
                         [&](const std::string&, VideoLoadError error, const std::string&) {
                             failure = std::string(ToString(error));
                         }});
    RunFor(1);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(loaded, c.loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, VideoLoads,
    ::testing::Values(VideoFailCase{"Fills", true, Fill::Fill, std::nullopt, true},
                      VideoFailCase{"NoFill", true, Fill::Fail, "NO_FILL", false},
                      VideoFailCase{"NeverAnswers", true, Fill::Never, std::nullopt, false},
                      VideoFailCase{"BeforeInitialising", false, Fill::Fill, "INITIALIZE_FAILED",
                                    false}),
    CaseName<VideoFailCase>);

}  // namespace
}  // namespace sdk
