// The scripted sequences: the HUD given back after a wait, the delayed reveal of the guidance,
// the level-5 shift and the minimap hidden under the success camera. Waits are scaled time, so
// a pause lengthens them; each acts once in its life.
#include <gtest/gtest.h>

#include "CareerSceneFixture.h"
#include "career/gameobjectafterwait.h"
#include "career/nextwait.h"
#include "career/reposition.h"
#include "career/successCamScript.h"
#include "flow/GUIFunctions.h"
#include "input/VirtualJoystick.h"
#include "support/NamedCase.h"
#include "support/VecNear.h"
#include "ui/Canvas.h"

namespace career::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

// The tests share this base: SetUp enters the level before anything is hidden or wired, and
// HudBackAfter sets up the state that the first four tests start from.
class Sequences : public CareerSceneFixture {
protected:
    void SetUp() override { Enter(1); }
    // After a meeting: the HUD hidden, then the object with the delayed show comes on.
    GameObject& HudBackAfter(int seconds) {
        // The HUD is hidden first, so finding it shown later proves that the component brought it
        // back.
        gui().onHideHud();
        GameObject& o = e.CreateObject("am");
        // waitt is written after the component is added but before a frame runs, in time for the
        // start step that begins the wait.
        o.AddComponent<gameobjectafterwait>().waitt = seconds;
        return o;
    }
};

TEST_F(Sequences, AWaitOfZeroGivesTheHudBackInTheNextFrame) {
    GameObject& am = HudBackAfter(0);
    RunFrames(1);  // the frame it comes on in: its start begins the wait
    EXPECT_FALSE(Active("hud"));
    RunFrames(1);
    EXPECT_TRUE(Active("hud"));
    EXPECT_FALSE(am.activeSelf());
    EXPECT_FALSE(stick().blockHorizontal || stick().blockVertical);
}

TEST_F(Sequences, TheHudComesBackAfterTheWait) {
    GameObject& am = HudBackAfter(2);
    // 1.9 s falls 0.1 s short of the wait; the 0.15 s below brings the total to 2.05 s, which
    // leaves a small margin for the frame the object starts in.
    RunFor(1.9f);
    EXPECT_FALSE(Active("hud"));
    EXPECT_TRUE(am.activeSelf());
    RunFor(0.15f);
    EXPECT_TRUE(Active("hud"));
    EXPECT_FALSE(am.activeSelf());
}

TEST_F(Sequences, APauseLengthensTheWaitByItsLength) {
    HudBackAfter(2);
    RunFor(1);
    e.time().SetTimeScale(0);
    // These three seconds of frames add nothing to the scaled clock: one second of the wait is
    // spent and one is left. A wait in real time would have ended in here.
    RunFor(3);
    EXPECT_FALSE(Active("hud"));
    e.time().SetTimeScale(1);
    // Scaled time is now 1 + 0 + 0.9 = 1.9 s, still short of 2; the last 0.15 s carries it past.
    RunFor(0.9f);
    EXPECT_FALSE(Active("hud"));
    RunFor(0.15f);
    EXPECT_TRUE(Active("hud"));
}

TEST_F(Sequences, ShownAgainItDoesNotWaitAgain) {
    GameObject& am = HudBackAfter(1);
    RunFor(1.1f);
    ASSERT_TRUE(Active("hud"));
    // The object hid itself when its wait ended, so the HUD is hidden again and the object shown
    // by hand. A fresh one-second wait would end well within the two seconds that follow.
    gui().onHideHud();
    am.SetActive(true);
    RunFor(2);
    EXPECT_FALSE(Active("hud"));
}

class Reveal : public Sequences {
protected:
    void SetUp() override {
        Sequences::SetUp();
        gui().onShowHud();
        // The joystick is blocked after onShowHud, so whatever that call does to it, the test
        // starts with both axes frozen and Done() at 0.
        stick().blockHorizontal = true;  // the camera hint froze the joystick
        stick().blockVertical = true;
        nextobj = &e.CreateObject("findfood");
        nextobj->SetActive(false);
        runbtn = &e.CreateObject("run_btn");
        runbtn->SetActive(false);
        reveal = &e.CreateObject("instruction");
        // The two target objects are created before this, because the callback dereferences their
        // pointers.
        reveal->AddComponentWith<nextwait>([&](nextwait& n) {
            n.nextobj = *nextobj;
            n.runbtn = *runbtn;
        });
    }
    // The four things the reveal does, as one number: how many of them are done.
    int Done() const {
        const bool unlocked = !stick().blockHorizontal && !stick().blockVertical;
        // Each flag adds 0 or 1. The reveal's own object counts when it is hidden, the other two
        // when they are shown, and the joystick counts once, when both axes are free.
        return nextobj->activeSelf() + runbtn->activeSelf() + !reveal->activeSelf() + unlocked;
    }
    GameObject* nextobj = nullptr;
    GameObject* runbtn = nullptr;
    GameObject* reveal = nullptr;
};

TEST_F(Reveal, AfterSixSecondsAllFourHappenInOneFrame) {
    RunFor(5.9f);
    EXPECT_EQ(Done(), 0);
    int frames = 0;
    while (Done() == 0 && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(Done(), 4) << "the next object, the run button, its own object and the joystick";
    EXPECT_LT(frames, 15) << "about six seconds";
}

TEST_F(Reveal, APauseHoldsIt) {
    RunFor(3);
    e.time().SetTimeScale(0);
    RunFor(10);
    EXPECT_EQ(Done(), 0);
    e.time().SetTimeScale(1);
    // 3 s before the pause and 3.1 s after it make 6.1 s of scaled time; the ten paused seconds do
    // not count.
    RunFor(3.1f);
    EXPECT_EQ(Done(), 4);
}

struct ShiftCase {
    const char* name;
    int quest;
    bool moves;
};

// The neighbours 4 and 6 show that the shift is tied to level 5 exactly, not to a range that
// begins or ends there.
const ShiftCase kShifts[] = {
    {"LevelFourStays", 4, false},
    {"LevelFiveMoves", 5, true},
    {"LevelSixStays", 6, false},
};

class Shift : public Sequences, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(Shift, MovesTwoAlongZAfterThreeSecondsOnLevelFiveOnly) {
    // The level is stored before the component exists, so it is in place whenever the component
    // reads it.
    e.prefs().SetInt("Quest", GetParam().quest);
    constexpr Vec3 kStart{1, 2, 3};
    GameObject& o = e.CreateObject("reposition");
    o.transform().SetPosition(kStart);
    o.AddComponent<reposition>();
    RunFor(2.9f);
    EXPECT_TRUE(VecNear(o.transform().position(), kStart, 1e-5f));
    RunFor(0.2f);
    // On level 5 the object goes from (1, 2, 3) to (1, 2, 5); on the others it keeps its start
    // position.
    const Vec3 expected = GetParam().moves ? kStart + Vec3{0, 0, 2} : kStart;
    EXPECT_TRUE(VecNear(o.transform().position(), expected, 1e-5f));
    // Five more seconds would fit another three-second wait; a repeated shift would put z at 7.
    RunFor(5);
    EXPECT_TRUE(VecNear(o.transform().position(), expected, 1e-5f)) << "once only";
}

INSTANTIATE_TEST_SUITE_P(Levels, Shift, ::testing::ValuesIn(kShifts), CaseName<ShiftCase>);

TEST_F(Sequences, TheSuccessCameraHidesTheMinimapWhileShown) {
    GameObject& minimapObject = e.CreateObject("Minimap");
    auto& minimap = minimapObject.AddComponent<ui::Canvas>();
    GameObject& camera = e.CreateObject("successcam2");
    // The camera is switched off before the component is added, so the first activation happens in
    // the loop, with myMinimap already set.
    camera.SetActive(false);
    camera.AddComponentWith<successCamScript>([&](successCamScript& s) { s.myMinimap = minimap; });
    // The second round shows that, unlike the delayed sequences above, this one works each time
    // the camera is shown.
    for (int round = 0; round < 2; ++round) {
        camera.SetActive(true);
        // No frame runs between the switch and the check, so the minimap must change during
        // SetActive itself.
        EXPECT_FALSE(minimap.enabled()) << "round " << round;
        camera.SetActive(false);
        EXPECT_TRUE(minimap.enabled()) << "round " << round;
    }
}

}  // namespace
}  // namespace career::testing
