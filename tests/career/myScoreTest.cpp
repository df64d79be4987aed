// The coin counter of the success popup: a count-up of 10 a frame for a second, then 100 coins
// on the saved balance and the balance on display, each time it is shown; hidden sooner, it
// pays nothing and counts up again next time.
#include "career/myScore.h"

#include <gtest/gtest.h>

#include <string>

#include "CareerSceneFixture.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "engine/Engine.h"
#include "support/NamedCase.h"
#include "ui/Text.h"

namespace career {
namespace {

// Failure messages name the case.
using ::PrintTo;

// Adds a popup with the counter as its child, so that showing the popup starts the count and
// hiding it cuts the count short. The saved balance and the text on display are read separately,
// as they differ until the award.
class MyScoreTest : public testing::CareerSceneFixture {
protected:
    void Build(int balance) {
        // Saved before the scene is entered, so the balance is in place when the counter is built.
        e.prefs().SetInt("TotalScore", balance);
        Enter(1, [this](engine::Engine& engine) {
            engine::GameObject& popup = engine.CreateObject("scuccessPopupOfTest");
            // Hidden before the counter is made beneath it, so that nothing counts until a test
            // shows the popup.
            popup.SetActive(false);
            engine::GameObject& counter = engine.CreateObject("myScoreText", &popup.transform());
            auto& text = counter.AddComponent<ui::Text>("");
            counter.AddComponent<audio::AudioSource>(audio::ClipRef{}, false);
            score_ = counter.AddComponentWith<myScore>([&](myScore& s) {
                s.myScoreText = engine::Handle<ui::Text>(text);
                s.coinSound = audio::AudioClip::Make("Coins", 1000, std::vector<float>(500, 0.2f));
            });
            popup_ = popup;
        });
    }
    std::string Shown() const { return score_->myScoreText->text; }
    int Balance() { return e.prefs().GetInt("TotalScore"); }

    engine::Handle<myScore> score_;
    engine::Handle<engine::GameObject> popup_;
};

TEST_F(MyScoreTest, CountsUpThenPaysAHundredAndShowsTheBalance) {
    Build(250);
    popup_->SetActive(true);
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(score_->gameObject().GetComponent<audio::AudioSource>()->isPlaying())
        << "the coin sound plays on the counter's own source";
    RunFrames(1);
    RunFrames(1);
    const int afterTwo = score_->counter;
    RunFrames(1);
    EXPECT_EQ(score_->counter, afterTwo + 10) << "10 more every frame";
    EXPECT_EQ(Shown(), std::to_string(score_->counter));
    EXPECT_EQ(Balance(), 250);
    RunFor(1);
    EXPECT_FALSE(score_->flag);
    EXPECT_EQ(Balance(), 350);
    EXPECT_EQ(Shown(), "350");
    RunFor(1);
    EXPECT_EQ(Balance(), 350) << "once per showing";
    EXPECT_EQ(Shown(), "350");
}

TEST_F(MyScoreTest, ShownASecondTimeItPaysAgainWithoutCountingUp) {
    Build(0);
    popup_->SetActive(true);
    RunFor(1.1f);
    // Hiding and showing with no frame between is enough to start a new showing. The first award
    // left flag false, so the text stays at 0 until the second takes the balance from 100 to 200.
    popup_->SetActive(false);
    popup_->SetActive(true);
    EXPECT_EQ(Shown(), "0");
    RunFor(0.5f);
    EXPECT_EQ(Shown(), "0") << "no count-up the second time";
    RunFor(0.6f);
    EXPECT_EQ(Balance(), 200);
    EXPECT_EQ(Shown(), "200");
}

struct HiddenCase {
    const char* name;
    float shownFor;
    int balance;
    bool flag;
};

class MyScoreHidden : public MyScoreTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(MyScoreHidden, HiddenBeforeTheSecondPaysNothing) {
    const HiddenCase& c = GetParam();
    Build(40);
    popup_->SetActive(true);
    RunFor(c.shownFor);
    popup_->SetActive(false);
    // Long enough for an award still pending to come through, so an unchanged 40 shows that hiding
    // dropped it.
    RunFor(2);
    EXPECT_EQ(Balance(), c.balance);
    EXPECT_EQ(score_->flag, c.flag);
}

// 0.95 and 1.05 lie on either side of the payment; flag stays true without it and is false after
// it.
INSTANTIATE_TEST_SUITE_P(Table, MyScoreHidden,
                         ::testing::Values(HiddenCase{"AtOnce", 0, 40, true},
                                           HiddenCase{"AfterHalfASecond", 0.5f, 40, true},
                                           HiddenCase{"JustBefore", 0.95f, 40, true},
                                           HiddenCase{"JustAfter", 1.05f, 140, false}),
                         CaseName<HiddenCase>);

TEST_F(MyScoreTest, AHeldGameHoldsTheAward) {
    Build(0);
    popup_->SetActive(true);
    e.time().SetTimeScale(0);
    // Three held seconds would cover the award, yet a full second of running time is still needed
    // afterwards.
    RunFor(3);
    EXPECT_EQ(Balance(), 0);
    e.time().SetTimeScale(1);
    RunFor(1.05f);
    EXPECT_EQ(Balance(), 100);
}

}  // namespace
}  // namespace career
