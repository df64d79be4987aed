// The one-shot task volumes (sleeping place, home, mate meeting, jump point): each fires for the
// horse only, once, and disarms; the ones that end the level stop the clock first, so the
// time-out cannot follow, and win nothing once the time is up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CareerSceneFixture.h"
#include "animation/Animator.h"
#include "audio/AudioClip.h"
#include "career/cagepencheck.h"
#include "career/homesleep.h"
#include "career/horsesleep.h"
#include "career/jumpcheck.h"
#include "career/mateattachdetach.h"
#include "career/mateon.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "input/VirtualJoystick.h"
#include "support/NamedCase.h"
#include "ui/Image.h"

namespace career::testing {
namespace {

// Failure messages name the case.
using ::PrintTo;

using engine::GameObject;
using engine::Vec3;

constexpr Vec3 kSpot{0, 0, 0};

// What a volume kind needs around it, and what shows that it fired.
struct VolumeKind {
    // Used for the volume object's name and for the first half of the test's name.
    const char* name;
    // Adds the component to `volume`; returns the object it shows or hides when firing.
    std::function<GameObject&(CareerSceneFixture& f, GameObject& volume)> arm;
    bool firingShows;  // the object above is shown (else hidden) when the volume fires
};

class VolumeFixture : public CareerSceneFixture {
public:
    // A level in play: its clock runs, so the level is not decided yet.
    void SetUp() override {
        Enter(1, [](engine::Engine& engine) { StartClock(engine, 100); });
    }
    GameObject& Make(const char* name, bool active) {
        GameObject& o = e.CreateObject(name);
        o.SetActive(active);
        return o;
    }
    GameObject& Fade() {
        GameObject& fade = Make("fadar", false);
        fade.AddComponent<ui::Image>();
        return fade;
    }
    GameObject& Mate() {
        GameObject& mate = e.CreateObject("mate");
        mate.AddComponentWith<mateattachdetach>([&](mateattachdetach& m) { m.myPlayer = horse(); });
        return mate;
    }
};

const VolumeKind kKinds[] = {
    {"horsesleep",
     [](CareerSceneFixture& f, GameObject& v) -> GameObject& {
         // The cast down holds because the table is used only by TaskVolume, which derives from
         // VolumeFixture and passes itself. A fixture with another base could not use this table.
         GameObject& fade = static_cast<VolumeFixture&>(f).Fade();
         v.AddComponentWith<horsesleep>(
             [&](horsesleep& s) { s.fadar = *fade.GetComponent<ui::Image>(); });
         return fade;
     },
     true},
    {"homesleep",
     [](CareerSceneFixture& f, GameObject& v) -> GameObject& {
         // The hearts start shown because firing hides them; this is the one kind with firingShows
         // false.
         GameObject& hearts = static_cast<VolumeFixture&>(f).Make("heartparticle", true);
         v.AddComponentWith<homesleep>([&](homesleep& h) { h.heartparticle = hearts; });
         return hearts;
     },
     false},
    {"mateon",
     [](CareerSceneFixture& f, GameObject& v) -> GameObject& {
         auto& vf = static_cast<VolumeFixture&>(f);
         // The mate is created but not handed to a field of mateon, which has to reach it by
         // itself.
         vf.Mate();
         GameObject& home = vf.Make("homecheck", false);
         GameObject& am = vf.Make("am", false);
         v.AddComponentWith<mateon>([&](mateon& m) {
             m.homecheck = home;
             m.am = am;
         });
         return home;
     },
     true},
    {"jumpcheck",
     [](CareerSceneFixture& f, GameObject& v) -> GameObject& {
         GameObject& next = static_cast<VolumeFixture&>(f).Make("nextobj", false);
         v.AddComponentWith<jumpcheck>([&](jumpcheck& j) {
             j.nextobj = next;
             j.clip = audio::AudioClip::Make("Chime", 100, std::vector<float>(30, 0.1f));
         });
         return next;
     },
     true},
};

struct TagCase {
    const char* name;
    const char* tag;
    bool fires;
};

// Besides the horse's tag, the table has other tags, an untagged body and the same word in lower
// case, which must not match.
const TagCase kTags[] = {
    {"TheHorse", "Animal", true},    {"AnAlly", "Ally", false},
    {"AnOpponent", "AI", false},     {"TagsAreCaseSensitive", "animal", false},
    {"Untagged", "Untagged", false},
};

// Each kind is paired with each tag: four kinds times five tags make twenty tests.
class TaskVolume : public VolumeFixture,
                   public ::testing::WithParamInterface<std::tuple<VolumeKind, TagCase>> {};

TEST_P(TaskVolume, FiresForTheHorseOnlyAndDisarms) {
    const auto& [kind, tag] = GetParam();
    GameObject& volume = Volume(kind.name, kSpot);
    GameObject& sign = kind.arm(*this, volume);
    // The state is taken after arming, since it differs by kind: the hearts begin shown, the other
    // signs hidden.
    const bool before = sign.activeSelf();
    // The firing case moves the scene's own horse; the others bring in a new body that carries the
    // tag under test.
    GameObject& body = tag.fires ? horse() : Body("Visitor", tag.tag);
    Move(body, kSpot);
    // For homesleep the horse must turn the sign from shown to hidden, while an ally must leave it
    // shown. For the other kinds the horse turns it from hidden to shown.
    EXPECT_EQ(sign.activeSelf(), tag.fires ? kind.firingShows : before);
    EXPECT_EQ(volume.activeSelf(), !tag.fires) << "a volume disarms itself once it fired";
}

std::string TaskVolumeName(const ::testing::TestParamInfo<std::tuple<VolumeKind, TagCase>>& p) {
    // Joins both names with an underscore, as in "horsesleep_TheHorse". GoogleTest needs names
    // that are unique within the suite and free of spaces and punctuation.
    return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TaskVolume,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::ValuesIn(kTags)),
                         TaskVolumeName);

// The sleeping place: the whole sequence, and once only, even for two entries in one step.
class SleepingPlace : public VolumeFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first, because the volume, the fade and the horse's animator below
        // belong to the entered scene.
        VolumeFixture::SetUp();
        GameObject& v = Volume("horsesleep", kSpot);
        fade = &Fade();
        sleep = &v.AddComponentWith<horsesleep>([&](horsesleep& s) {
            s.fadar = *fade->GetComponent<ui::Image>();
            // The animator is wired here so that the lying down can be checked; the tables leave
            // this field unset, so there the sequence runs without it.
            s.horseanim = *horse().GetComponent<animation::Animator>();
        });
        // The HUD is shown and the clock set running, so that the tests can see the sleep hide the
        // one and stop the other.
        gui().onShowHud();
        clock().timerIsRunning = true;
    }
    GameObject* fade = nullptr;
    horsesleep* sleep = nullptr;
};

TEST_F(SleepingPlace, TheHorseLiesDownTheHudGoesAndTheLevelIsWon) {
    Move(horse(), kSpot);
    // From here to the success camera the checks follow straight after Move, so these effects must
    // come with the contact and not after a wait.
    EXPECT_FALSE(clock().timerIsRunning);
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_TRUE(horse().GetComponent<animation::Animator>()->IsInState("H_Death01"));
    EXPECT_FALSE(Active("hud"));
    EXPECT_TRUE(stick().blockHorizontal && stick().blockVertical);
    EXPECT_TRUE(Active("successcam")) << "the outcome controller heard of the sleep";
    // The popup belongs to the later part of the success sequence; 5.1 s is enough for it to open.
    RunFor(5.1f);
    EXPECT_TRUE(Active("scuccessPopup"));
}

TEST_F(SleepingPlace, TwoEntriesInOneStepFireOnce) {
    GameObject& second = Body("SecondHorse", "Animal");
    // Both arrive in the same frame: the first entry sets `a`, the second finds it set.
    horse().transform().SetPosition(kSpot);
    second.transform().SetPosition(kSpot + Vec3{0.5f, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(sleep->a);
    EXPECT_EQ(outcome().RunningCoroutines(), 1u) << "one sleep sequence";
}

TEST_F(SleepingPlace, EnteredAgainLaterFiresNoMore) {
    Move(horse(), kSpot);
    // The horse leaves first, so that moving it back is a new entry rather than a contact that
    // simply continues.
    Move(horse(), kAway);
    // Firing made the volume inactive, which by itself would keep it from firing. Switching it on
    // again takes that protection away, so the test rests on `a` alone.
    sleep->gameObject().SetActive(true);  // even re-armed by hand, `a` holds it
    Move(horse(), kSpot);
    EXPECT_EQ(outcome().RunningCoroutines(), 1u);
}

// Every volume that ends the level stops the clock before the success sequence: a clock with
// half a second left never opens the failure popup afterwards.
struct EndingCase {
    const char* name;
    std::function<void(VolumeFixture& f, GameObject& volume)> arm;
};

const EndingCase kEndings[] = {
    {"Sleep",
     [](VolumeFixture& f, GameObject& v) {
         GameObject& fade = f.Fade();
         v.AddComponentWith<horsesleep>(
             [&](horsesleep& s) { s.fadar = *fade.GetComponent<ui::Image>(); });
     }},
    {"Home",
     [](VolumeFixture& f, GameObject& v) {
         GameObject& hearts = f.Make("heartparticle", true);
         v.AddComponentWith<homesleep>([&](homesleep& h) { h.heartparticle = hearts; });
     }},
    {"Pen",
     [](VolumeFixture&, GameObject& v) {
         flow::QuestManager::instance->get()->deathcounts = cagepencheck::kKillsNeeded;
         v.AddComponent<cagepencheck>();
     }},
};

class EndingVolume : public VolumeFixture, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingVolume, StopsTheClockSoTheTimeOutCannotFollow) {
    GetParam().arm(*this, Volume("ending", kSpot));
    // Half a second left against the ten seconds run below: if the volume let the clock run on, it
    // would expire long before the last checks.
    clock().timeRemaining = 0.5f;
    clock().timerIsRunning = true;
    Move(horse(), kSpot);
    EXPECT_FALSE(clock().timerIsRunning);
    RunFor(10);
    // The log line is checked as well as the popup, so a time-out that expired without opening its
    // popup would still be noticed.
    EXPECT_EQ(LogCount("Time has run out!"), 0);
    EXPECT_FALSE(Active("failPopup"));
    EXPECT_TRUE(Active("scuccessPopup"));
}

// Once the time is up the level is decided: walking in afterwards starts no success sequence
// and leaves the failure popup alone.
TEST_P(EndingVolume, AfterTheTimeOutWinsNothing) {
    GameObject& volume = Volume("ending", kSpot);
    GetParam().arm(*this, volume);
    clock().timeRemaining = 0.5f;
    clock().timerIsRunning = true;
    RunFor(1);
    ASSERT_EQ(LogCount("Time has run out!"), 1);
    ASSERT_TRUE(Active("failPopup"));
    Move(horse(), kSpot);
    EXPECT_FALSE(Active("successcam"));
    EXPECT_EQ(outcome().RunningCoroutines(), 0u);
    RunFor(10);
    EXPECT_FALSE(Active("scuccessPopup"));
    EXPECT_TRUE(Active("failPopup"));
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingVolume, ::testing::ValuesIn(kEndings),
                         CaseName<EndingCase>);

TEST_F(VolumeFixture, MeetingTheMateAttachesItAndHidesTheHud) {
    // The mate is created before the volume can fire, and as above it is not passed to mateon.
    GameObject& mate = Mate();
    GameObject& home = Make("homecheck", false);
    GameObject& am = Make("am", false);
    Volume("mateon", kSpot).AddComponentWith<mateon>([&](mateon& m) {
        m.homecheck = home;
        m.am = am;
    });
    gui().onShowHud();
    // Checked before the move, so that the attachment seen afterwards is due to the meeting.
    EXPECT_FALSE(mate.GetComponent<mateattachdetach>()->atachted);
    Move(horse(), kSpot);
    EXPECT_TRUE(mate.GetComponent<mateattachdetach>()->atachted);
    EXPECT_TRUE(am.activeSelf());
    EXPECT_TRUE(home.activeSelf());
    // The HUD was shown on purpose before the move; the meeting hides it again, which is the state
    // that HudBackAfter imitates in the scripted sequence tests.
    EXPECT_FALSE(Active("hud"));
}

TEST_F(VolumeFixture, AJumpPointSoundsWhereItStoodAfterItIsGone) {
    GameObject& next = Make("JumpPoint2", false);
    // The place is off the origin on purpose: a sound left at the origin would be 5 m away and
    // fail the distance check.
    const Vec3 at{3, 0, 4};
    Volume("JumpPoint1", at).AddComponentWith<jumpcheck>([&](jumpcheck& j) {
        j.nextobj = next;
        j.clip = audio::AudioClip::Make("Chime", 100, std::vector<float>(30, 0.1f));
    });
    Move(horse(), at);
    // The sound has an object of its own, since the volume is inactive by now and could not carry
    // it.
    const GameObject* sound = e.Find("TempAudio");
    ASSERT_NE(sound, nullptr);
    EXPECT_LT(engine::Distance(sound->transform().position(), at), 0.01f);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(Active("JumpPoint1"));
}

}  // namespace
}  // namespace career::testing
