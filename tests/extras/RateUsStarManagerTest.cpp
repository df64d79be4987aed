// The rate-us dialog: which stars light, which button a rating offers at each threshold, the
// feedback e-mail and the demonstration that settles on four stars.
#include "extras/RateUsStarManager.h"

#include <gtest/gtest.h>

#include "app/Application.h"
#include "engine/Engine.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace {

class RateUsDialog : public SceneTest {
protected:
    // Frames of a hundredth of a second, for the stars' 0.3 s steps.
    RateUsDialog() : SceneTest(0.01f) {}
    extras::RateUsStarManager& Open(float threshold = 2.5f) {
        auto& dialog = e.CreateObject("RateUsStarManager");
        for (std::size_t i = 0; i < images.size(); ++i)
            images[i] =
                &e.CreateObject("star", &dialog.transform()).AddComponent<ui::Image>("star");
        rateUs = &e.CreateObject("buttonRateUs", &dialog.transform());
        writeUs = &e.CreateObject("buttonWriteUs", &dialog.transform());
        return dialog.AddComponentWith<extras::RateUsStarManager>([&](auto& r) {
            r.numberOfStarsToAcceptReview = threshold;
            for (ui::Image* image : images)
                r.stars.emplace_back(*image);
            r.buttonRateUs = engine::Handle<engine::GameObject>(*rateUs);
            r.buttonWriteUs = engine::Handle<engine::GameObject>(*writeUs);
            r.mailto = "help@example.org";
            r.body = "Hello";
        });
    }

    int Lit() const {
        int lit = 0;
        for (std::size_t i = 0; i < images.size(); ++i) {
            if (images[i]->color.a == 1) {
                // Lit stars must form an unbroken row from the left. With stars 0, 1 and 3 lit,
                // lit is 2 when i is 3, and the check fails.
                EXPECT_EQ(static_cast<int>(i), lit) << "a lit star after an unlit one";
                ++lit;
            }
        }
        return lit;
    }

    std::array<ui::Image*, 5> images{};
    engine::GameObject* rateUs = nullptr;
    engine::GameObject* writeUs = nullptr;
};

TEST_F(RateUsDialog, OpensWithTheFifthStarUnlitAndWriteUsHidden) {
    Open();
    EXPECT_EQ(Lit(), 4);
    EXPECT_FALSE(writeUs->activeSelf());
    EXPECT_TRUE(rateUs->activeSelf());
}

struct StarCase {
    const char* name;
    float threshold;
    // Counted from zero, so index 2 is a rating of three stars.
    int tapped;  // index
    bool rateUs;
};

class StarThreshold : public RateUsDialog, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarThreshold, LightsUpToTheTappedStarAndOffersTheMatchingButton) {
    const StarCase& k = GetParam();
    extras::RateUsStarManager& dialog = Open(k.threshold);
    dialog.OnClicked(k.tapped);
    EXPECT_EQ(Lit(), k.tapped + 1);
    // The rating is tapped + 1 and meeting the threshold is enough: index 2 gives 3, which reaches
    // both 2.5 and 3.0 and offers the rate button, while index 1 gives 2 and reaches neither.
    EXPECT_EQ(rateUs->activeSelf(), k.rateUs);
    EXPECT_EQ(writeUs->activeSelf(), !k.rateUs);
    // The colour channels stay as they were.
    EXPECT_FLOAT_EQ(images[0]->color.r, 1);
}

INSTANTIATE_TEST_SUITE_P(Ratings, StarThreshold,
                         ::testing::Values(StarCase{"OneStarDefault", 2.5f, 0, false},
                                           StarCase{"TwoStarsDefault", 2.5f, 1, false},
                                           StarCase{"ThreeStarsDefault", 2.5f, 2, true},
                                           StarCase{"FiveStarsDefault", 2.5f, 4, true},
                                           StarCase{"TwoStarsAtThree", 3.0f, 1, false},
                                           StarCase{"ThreeStarsAtThree", 3.0f, 2, true},
                                           StarCase{"FourStarsAtThree", 3.0f, 3, true}),
                         CaseName<StarCase>);

TEST_F(RateUsDialog, EmailWithAnEmptySubjectKeepsEveryPart) {
    // The fixture's engine is not given this subsystem, so a test that reads opened URLs adds it
    // before calling the dialog.
    auto& application = e.AddSubsystem<app::Application>(e);
    extras::RateUsStarManager& dialog = Open();
    dialog.SendEmail();
    const std::string link = "mailto:help@example.org?subject=&body=Hello";
    EXPECT_EQ(extras::RateUsStarManager::MailLink("help@example.org", "", "Hello"), link);
    EXPECT_TRUE(e.log().Contains("url to open : " + link));
    // Fatal, so that the element access below is not reached with an empty list.
    ASSERT_EQ(application.openedUrls().size(), 1u);
    EXPECT_EQ(application.openedUrls()[0], link);
}

TEST_F(RateUsDialog, DemonstrationFillsTheRowThenSettlesOnFour) {
    extras::RateUsStarManager& dialog = Open();
    dialog.OnClicked(0);
    dialog.test();  // the first star at once, each next one 0.3 s later
    EXPECT_EQ(Lit(), 1);
    RunFor(0.45f);
    EXPECT_EQ(Lit(), 2);
    RunFor(1.0f);  // 1.45 s: every star has been tapped
    EXPECT_EQ(Lit(), 5);
    RunFor(0.5f);  // still in the pause after the last tap
    EXPECT_EQ(Lit(), 5);
    EXPECT_FALSE(e.log().Contains("t2"));
    RunFor(1.0f);  // past it: the fifth goes out
    EXPECT_EQ(Lit(), 4);
    EXPECT_TRUE(rateUs->activeSelf());
    EXPECT_TRUE(e.log().Contains("t2"));
}

TEST_F(RateUsDialog, RateUsOpensTheStorePage) {
    auto& application = e.AddSubsystem<app::Application>(e);
    extras::RateUsStarManager& dialog = Open();
    dialog.Rateus();
    EXPECT_TRUE(application.openedUrls().empty());  // no page set
    dialog.storePage = "market://details?id=com.example.game";
    dialog.Rateus();
    // Exactly one URL after two calls confirms that the call without a page added none.
    ASSERT_EQ(application.openedUrls().size(), 1u);
    EXPECT_EQ(application.openedUrls()[0], dialog.storePage);
}

}  // namespace
