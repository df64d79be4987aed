// The main menu: its start, the rating row, the reset and its panel, the sound button and the
// feedback link.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "MenuFixture.h"
#include "animation/Animator.h"
#include "audio/AudioListener.h"
#include "audio/AudioSource.h"
#include "flow/mainmenu.h"
#include "support/NamedCase.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace flow {
namespace {

using engine::GameObject;
using engine::Handle;

class MainMenuTest : public testing::MenuFixture {
protected:
    // A menu with every reference set; `toggleOn` is the music switch's scene state.
    void Build(bool toggleOn = true) {
        e.RegisterScene("MainMenu", [this, toggleOn](engine::Engine& engine) {
            ++builds;
            GameObject& holder = engine.CreateObject("mainmenu");
            holder.AddComponent<audio::AudioSource>();
            for (int i = 0; i < 5; ++i) {
                stars[static_cast<std::size_t>(i)] =
                    &engine.CreateObject("stars" + std::to_string(i)).AddComponent<ui::Image>();
            }
            rateUs = &engine.CreateObject("buttonRateUs");
            writeUs = &engine.CreateObject("buttonWriteUs");
            settings = &engine.CreateObject("Settingpanel");
            settings->SetActive(false);
            resetPanel = &engine.CreateObject("resetmainpanel");
            auto controller = std::make_shared<animation::AnimatorController>();
            controller->AddState("Idle", 1)
                .AddParameter("open", animation::ParameterType::Bool)
                .AddParameter("close", animation::ParameterType::Bool);
            animator = &resetPanel->AddComponent<animation::Animator>(controller);
            resetPanel->SetActive(false);
            play = &engine.CreateObject("playbtn");
            modes = &engine.CreateObject("modePanel");
            modes->SetActive(false);
            tutorial = &engine.CreateObject("tutorialPan");
            tutorial->SetActive(false);
            music = &engine.CreateObject("gameMusic").AddComponent<ui::Toggle>(toggleOn);
            GameObject& sound = engine.CreateObject("soundBtn");
            soundImage = &sound.AddComponent<ui::Image>("unmute");
            auto& soundButton = sound.AddComponent<ui::Button>();
            score = &engine.CreateObject("score").AddComponent<ui::Text>("");
            holder.AddComponentWith<mainmenu>([&](mainmenu& m) {
                for (std::size_t i = 0; i < stars.size(); ++i)
                    m.stars[i] = Handle<ui::Image>(*stars[i]);
                m.buttonRateUs = Handle<GameObject>(*rateUs);
                m.buttonWriteUs = Handle<GameObject>(*writeUs);
                m.Settingpanel = Handle<GameObject>(*settings);
                m.resetmainpanel = Handle<GameObject>(*resetPanel);
                m.resetpanel = Handle<animation::Animator>(*animator);
                m.playbtn = Handle<GameObject>(*play);
                m.modePanel = Handle<GameObject>(*modes);
                m.tutorialPan = Handle<GameObject>(*tutorial);
                m.gameMusic = Handle<ui::Toggle>(*music);
                m.soundBtn = Handle<ui::Button>(soundButton);
                m.score = Handle<ui::Text>(*score);
            });
            menu = holder.GetComponent<mainmenu>();
        });
        e.StartIn("MainMenu");
        RunFrames(1);
    }

    // A star counts as lit when its object is active; the image itself is not looked at.
    int LitStars() const {
        int lit = 0;
        for (const ui::Image* star : stars)
            lit += star->gameObject().activeSelf() ? 1 : 0;
        return lit;
    }

    int builds = 0;
    mainmenu* menu = nullptr;
    // Index 0 is the first star, the same numbering StarsSelection() takes.
    std::array<ui::Image*, 5> stars{};
    GameObject* rateUs = nullptr;
    GameObject* writeUs = nullptr;
    GameObject* settings = nullptr;
    GameObject* resetPanel = nullptr;
    animation::Animator* animator = nullptr;
    GameObject* play = nullptr;
    GameObject* modes = nullptr;
    GameObject* tutorial = nullptr;
    ui::Toggle* music = nullptr;
    ui::Image* soundImage = nullptr;
    ui::Text* score = nullptr;
};

// [SECTION] start

TEST_F(MainMenuTest, FreshStartWritesTheToggleStateAndOffersTheTutorial) {
    Build(/*toggleOn=*/true);
    // No prefs were saved, so the 1 comes from the toggle. The -1 default tells a missing key from
    // a written 0, which matters for "myScore" below.
    EXPECT_EQ(e.prefs().GetInt("gameMusic", -1), 1);
    EXPECT_EQ(e.prefs().GetInt("myScore", -1), 0);
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_FALSE(play->activeSelf()) << "the offer stands in for Play";
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1);
    EXPECT_EQ(application().orientation(), app::ScreenOrientation::LandscapeLeft);
}

TEST_F(MainMenuTest, SavedMusicSwitchWinsOverTheSceneStateAndSwitchesTheMusic) {
    // The saved 0 and the scene's `true` disagree on purpose, so the result shows which of them
    // wins.
    e.prefs().SetInt("gameMusic", 0);
    // With the tutorial marked as seen there is no offer, and Play stays visible.
    e.prefs().SetInt("T", 1);
    Build(/*toggleOn=*/true);
    EXPECT_FALSE(music->isOn());
    EXPECT_EQ(e.prefs().GetInt("gameMusic", -1), 0);
    EXPECT_FALSE(menu->gameObject().GetComponent<audio::AudioSource>()->enabled());
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(tutorial->activeSelf());
}

TEST_F(MainMenuTest, ScoreShowsTheCoinBalanceEveryFrame) {
    Build();
    EXPECT_EQ(score->text, "0");
    e.prefs().SetInt("TotalScore", 1250);
    RunFrames(1);
    EXPECT_EQ(score->text, "1250");
}

// [SECTION] rating row

struct StarCase {
    // `number` counts from 0 and `lit` from 1, so tapping star 2 lights three.
    const char* name;
    int number;
    int lit;
    bool rateUs;  // else write to us
};

class RatingRow : public MainMenuTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(RatingRow, LightsStarsUpToTheTappedOneAndPicksTheButton) {
    const StarCase& c = GetParam();
    Build();
    menu->StarsSelection(4);  // a choice before: the new one must put out the stars above it
    menu->StarsSelection(c.number);
    EXPECT_EQ(e.prefs().GetInt("stars", -1), c.number);
    EXPECT_EQ(LitStars(), c.lit);
    // Together with the count above, this proves that the lit stars are an unbroken run from the
    // first one.
    for (int i = 0; i < c.lit; ++i)
        EXPECT_TRUE(stars[static_cast<std::size_t>(i)]->gameObject().activeSelf()) << i;
    EXPECT_EQ(rateUs->activeSelf(), c.rateUs);
    EXPECT_EQ(writeUs->activeSelf(), !c.rateUs);
}

// The button changes between index 2 and index 3: three stars or fewer lead to writing to us, four
// or five to rating.
INSTANTIATE_TEST_SUITE_P(Stars, RatingRow,
                         ::testing::Values(StarCase{"OneStar", 0, 1, false},
                                           StarCase{"TwoStars", 1, 2, false},
                                           StarCase{"ThreeStars", 2, 3, false},
                                           StarCase{"FourStars", 3, 4, true},
                                           StarCase{"FiveStars", 4, 5, true}),
                         CaseName<StarCase>);

class BadStar : public MainMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(BadStar, IsLoggedAndChangesNothing) {
    Build();
    // A valid choice first gives a state to compare with: "stars" is 1, two stars are lit and the
    // write button shows. The bad number must leave all of it alone.
    menu->StarsSelection(1);
    menu->StarsSelection(GetParam());
    EXPECT_EQ(e.prefs().GetInt("stars", -1), 1);
    EXPECT_EQ(LitStars(), 2);
    EXPECT_FALSE(rateUs->activeSelf());
    EXPECT_TRUE(writeUs->activeSelf());
    EXPECT_EQ(LogCount("StarsSelection: no star " + std::to_string(GetParam())), 1);
}

// -1 and 5 lie just outside the valid 0 to 4. The last value is the lowest 32-bit int, written as
// a subtraction because 2147483648 alone does not fit an int and the minus sign is applied only
// afterwards.
INSTANTIATE_TEST_SUITE_P(OutOfRange, BadStar, ::testing::Values(-1, 5, 99, -2147483647 - 1));

// [SECTION] reset

TEST_F(MainMenuTest, ResetEmptiesTheSaveAndReloadsTheMenu) {
    e.prefs().SetInt("TotalScore", 300);
    e.prefs().SetInt("Quest", 7);
    e.prefs().SetString("FreeModeLock", "unlocked");
    e.prefs().SetString("PlayerName", "Star Dancer");
    Build();
    menu->Reset();
    EXPECT_EQ(e.prefs().Size(), 0u) << "every key goes before the reload";
    RunFrames(1);
    EXPECT_EQ(builds, 2) << "the scene was built again";
    EXPECT_EQ(e.activeScene(), "MainMenu");
    RunFrames(1);
    EXPECT_EQ(score->text, "0");
    EXPECT_EQ(e.prefs().GetInt("gameMusic", -1), 1) << "written again from the toggle";
    EXPECT_FALSE(e.prefs().HasKey("Quest"));
}

TEST_F(MainMenuTest, ResetPanelOpensAndHidesOneAndAHalfSecondsAfterClosing) {
    Build();
    // 0 opens the panel and 1 closes it; each call sets one animator flag and clears the other.
    menu->restepanelAnimate(0);
    EXPECT_TRUE(resetPanel->activeSelf());
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_FALSE(animator->GetBool("close"));
    // The hiding is timed from this call: the panel is opened again at 0.5 seconds, is still up at
    // 1.4 and is gone at 1.6, past the 1.5 second delay.
    menu->restepanelAnimate(1);
    EXPECT_FALSE(animator->GetBool("open"));
    EXPECT_TRUE(animator->GetBool("close"));
    RunFor(0.5f);
    // Opened again before the close is over: the earlier close still hides it.
    menu->restepanelAnimate(0);
    RunFor(0.9f);
    EXPECT_TRUE(resetPanel->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(resetPanel->activeSelf());
}

// [SECTION] settings, sound and links

TEST_F(MainMenuTest, SettingShowsAndHidesThePanel) {
    Build();
    menu->Setting(true);
    EXPECT_TRUE(settings->activeSelf());
    menu->Setting(false);
    EXPECT_FALSE(settings->activeSelf());
}

TEST_F(MainMenuTest, SoundButtonMutesAndUnmutesWithoutTouchingTheMusicSwitch) {
    Build();
    // The button works on the listener's volume and its own sprite; the saved music switch must
    // still be 1 afterwards.
    menu->playStopSound();
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(e), 0);
    EXPECT_EQ(soundImage->sprite, "mute");
    EXPECT_EQ(e.prefs().GetInt("gameMusic", -1), 1);
    // The same method switches back, so the second press has to restore both the volume and the
    // sprite.
    menu->playStopSound();
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(e), 1);
    EXPECT_EQ(soundImage->sprite, "unmute");
}

TEST_F(MainMenuTest, MusicToggleWritesItsStateAndSwitchesTheSource) {
    Build();
    // Changes the toggle without its callback, so what follows is the work of the direct
    // MusicOnOff() call alone.
    music->SetIsOnWithoutNotify(false);
    menu->MusicOnOff();
    EXPECT_EQ(e.prefs().GetInt("gameMusic", -1), 0);
    EXPECT_FALSE(menu->gameObject().GetComponent<audio::AudioSource>()->enabled());
}

TEST_F(MainMenuTest, LinksOpenTheStoreTheMailAndThePromotion) {
    Build();
    menu->mailto = "a@b.example";
    menu->subject = "Hi";
    // Already escaped: the mail link takes the subject and body as they are, so the %20 appears
    // unchanged in the address.
    menu->body = "Hello%20there";
    menu->SendEmail();
    menu->Rateus();
    menu->crosspromo();
    const auto& opened = application().openedUrls();
    // Stops the test here if a link is missing, because the checks below index the list. The order
    // is that of the three calls above.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "mailto:a@b.example?subject=Hi&body=Hello%20there");
    EXPECT_EQ(LogCount("url to open : mailto:a@b.example?subject=Hi&body=Hello%20there"), 1);
    EXPECT_EQ(opened[1], "market://details?id=" + menu->storeAppId);
    const std::string& app = menu->promotion.promotedAppId;
    const std::string& campaign = menu->promotion.promotedCampaign;
    // The application id is used twice, as the store id and as the source, and the campaign twice,
    // as the medium and as the start of the campaign name. The suffix, spelling included, is part
    // of the expected text.
    EXPECT_EQ(opened[2], "market://details?id=" + app + "&utm_source=" + app + "&utm_medium=" +
                             campaign + "&utm_campaign=" + campaign + "%20mainmnu");
}

TEST_F(MainMenuTest, PlayOpensTheModePanelAndExitQuits) {
    Build();
    menu->PlayLevel();
    EXPECT_TRUE(modes->activeSelf());
    // Only the request is recorded, so the test goes on and can read it.
    menu->Exit();
    EXPECT_TRUE(application().quitRequested());
}

}  // namespace
}  // namespace flow
