// The mode screen: each mode button writes its mode and leaves for its scene; the start
// records the tutorial flag and the free-mode unlock and clears the grids' shared flags; the
// back key returns to the main menu.
#include <gtest/gtest.h>

#include <functional>

#include "MenuFixture.h"
#include "flow/Modes.h"
#include "flow/QuestManager.h"
#include "support/NamedCase.h"

namespace flow {
namespace {

using engine::GameObject;
using engine::Handle;

class ModesTest : public testing::MenuFixture {
protected:
    ModesTest() {
        // The scenes the screen can leave for. One object each is enough, since the tests look
        // only at activeScene().
        for (const char* scene : {"MainMenu", "InAppPurchase", "Loading"})
            e.RegisterScene(scene, [](engine::Engine& engine) { engine.CreateObject("Screen"); });
        e.RegisterScene("Modes", [this](engine::Engine& engine) {
            tutorial = &engine.CreateObject("tutorialPan");
            video = &engine.CreateObject("watchvideoPanel");
            video->SetActive(false);
            GameObject& screen = engine.CreateObject("Modes");
            // The component is added last because its handles refer to the two panels created
            // above.
            modes = &screen.AddComponentWith<Modes>([&](Modes& m) {
                m.tutorialPan = Handle<GameObject>(*tutorial);
                m.watchvideoPanel = Handle<GameObject>(*video);
            });
        });
    }

    void Open() {
        e.StartIn("Modes");
        RunFrames(1);
    }

    // Null until Open(), and null throughout ModesTutorial, whose own scene sets only `tutorial`.
    Modes* modes = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* video = nullptr;
};

// `press` is a callable because each button is a different method; the fields after it are what
// the press must leave behind.
struct ModeCase {
    const char* name;
    std::function<void(Modes&)> press;
    int m;
    int freeMode;
    const char* said;
    const char* scene;
};

class ModeButtons : public ModesTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButtons, WriteTheModeLogItAndLeave) {
    const ModeCase& c = GetParam();
    e.prefs().SetInt("m", 7);  // whatever was chosen before
    Open();
    c.press(*modes);
    EXPECT_EQ(e.prefs().GetInt("m", -1), c.m);
    EXPECT_EQ(e.prefs().GetInt("FreeMode", -1), c.freeMode);
    EXPECT_EQ(LogCount(c.said), 1);
    RunFrames(1);
    EXPECT_EQ(e.activeScene(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeButtons,
                         ::testing::Values(ModeCase{"Career", [](Modes& m) { m.playCareerMode(); },
                                                    1, 0, "Career Mode", "InAppPurchase"},
                                           ModeCase{"Race", [](Modes& m) { m.playRaaceMode(); }, 3,
                                                    0, "Race Mode", "InAppPurchase"},
                                           ModeCase{"Free", [](Modes& m) { m.playFreeMode(); }, 0,
                                                    1, "Free Mode", "Loading"}),
                         CaseName<ModeCase>);

// An empty `saved` leaves "T" unwritten; a `savedAfter` of -1 means the key must still be absent
// afterwards.
struct TutorialCase {
    const char* name;
    std::optional<int> saved;
    int tut;  // the component's setting
    bool offer;
    int savedAfter;
};

class ModesTutorial : public ModesTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(ModesTutorial, OfferShowsUnlessTheTutorialWasSeen) {
    const TutorialCase& c = GetParam();
    if (c.saved)
        e.prefs().SetInt("T", *c.saved);
    // Takes the place of the fixture's "Modes", so it must come before Open(). It sets `tut` and
    // starts the panel in the state opposite to the expected one.
    e.RegisterScene("Modes", [this, &c](engine::Engine& engine) {
        tutorial = &engine.CreateObject("tutorialPan");
        tutorial->SetActive(!c.offer);  // the start must change it
        engine.CreateObject("Modes").AddComponentWith<Modes>([&](Modes& m) {
            m.tutorialPan = Handle<GameObject>(*tutorial);
            m.tut = c.tut;
        });
    });
    Open();
    EXPECT_EQ(tutorial->activeSelf(), c.offer);
    EXPECT_EQ(e.prefs().GetInt("T", -1), c.savedAfter);
}

// With no key the setting decides: 0 offers the tutorial and saves 0, 1 hides it and saves
// nothing. With a key the setting is ignored: a saved 0 offers although `tut` is 1. A saved 5
// offers too, so an odd value does not count as seen.
INSTANTIATE_TEST_SUITE_P(
    Flag, ModesTutorial,
    ::testing::Values(TutorialCase{"Absent", std::nullopt, 0, true, 0},
                      TutorialCase{"AbsentSettingSaysSeen", std::nullopt, 1, false, -1},
                      TutorialCase{"Seen", 1, 0, false, 1}, TutorialCase{"Due", 0, 1, true, 0},
                      TutorialCase{"OddValue", 5, 0, true, 0}),
    CaseName<TutorialCase>);

TEST_F(ModesTest, StartUnlocksFreeModeAfterLevelNineOnly) {
    e.prefs().SetInt("Quest", 9);
    Open();
    EXPECT_FALSE(e.prefs().HasKey("FreeModeLock"));
    e.prefs().SetInt("Quest", 10);
    e.LoadScene("Modes");
    RunFrames(2);
    EXPECT_EQ(e.prefs().GetString("FreeModeLock"), "unlocked");
}

TEST_F(ModesTest, StartClearsTheGridFlags) {
    // Both are true beforehand, so the false read after Open() comes from the screen's start.
    QuestManager::carreerlevelselction = true;
    QuestManager::racelevelselection = true;
    Open();
    EXPECT_FALSE(QuestManager::carreerlevelselction.get());
    EXPECT_FALSE(QuestManager::racelevelselection.get());
}

TEST_F(ModesTest, BackKeyReturnsToTheMainMenu) {
    Open();
    input().QueueKeyPress("Escape");
    RunFrames(2);
    EXPECT_EQ(e.activeScene(), "MainMenu");
}

TEST_F(ModesTest, VideoOfferShowsAndHides) {
    Open();
    modes->showCnvFreeMode();
    EXPECT_TRUE(video->activeSelf());
    modes->hideCnvFreeMode();
    EXPECT_FALSE(video->activeSelf());
}

// The Free button: the offer until free mode counts as unlocked, the mode stored either way;
// a screen without the offer never keeps the player out of free mode.
TEST_F(ModesTest, FreeShowsTheVideoOfferUntilFreeModeIsUnlocked) {
    struct Case {
        const char* lock;
        bool withOffer;
        bool offerShown;
        const char* scene;
    };
    for (const Case& c : {Case{"", true, true, "Modes"}, Case{"unlocked", true, false, "Loading"},
                          Case{"", false, false, "Loading"}}) {
        SCOPED_TRACE(std::string("lock \"") + c.lock + "\", offer " + (c.withOffer ? "on" : "off"));
        e.prefs().SetString("FreeModeLock", c.lock);
        e.prefs().SetInt("m", 1);
        Open();
        if (!c.withOffer)
            modes->watchvideoPanel = {};
        modes->chooseFreeMode();
        RunFrames(1);
        EXPECT_EQ(e.prefs().GetInt("m"), 0);
        EXPECT_EQ(e.prefs().GetInt("FreeMode"), 1);
        EXPECT_EQ(e.activeScene(), c.scene);
        if (c.withOffer && e.activeScene() == "Modes") {
            EXPECT_EQ(video->activeSelf(), c.offerShown);
        }
    }
}

}  // namespace
}  // namespace flow
