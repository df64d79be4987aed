// A mount the free-mode character gets on and rides: the offer through the character's
// attack trigger as it comes near and goes away, getting on and off with the story flag and
// the camera, riding on the same controls (the mount goes, the character's own walker
// stands), the clips on the rider and on the mount, one rider at a time, and the map change
// that lets the rider go with the character while the mount stays behind.
#include "kit/Mount.h"

#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "KitScene.h"
#include "animation/Animation.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "kit/AttackTrigger.h"
#include "kit/FollowCamera.h"
#include "kit/PlayerInputController.h"
#include "kit/StoryFlags.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "physics/SphereCollider.h"
#include "support/NamedCase.h"
#include "support/VecNear.h"
#include "ui/Canvas.h"
#include "ui/Ui.h"

namespace kit::testing {
namespace {

// Failure messages name the cases (the printer lives at global scope).
using ::PrintTo;

using engine::Vec3;

constexpr float kGetOn = 0.5f;   // seconds of the get-on clip
constexpr float kGetOff = 0.4f;  // of the get-off clip

animation::AnimationClip Clip(const char* name, float length,
                              animation::WrapMode wrap = animation::WrapMode::Once) {
    return {.name = name, .length = length, .wrapMode = wrap};
}

// Counts the characters that come into its volume, as a teleporter would see them.
class PlayerCounter final : public engine::Component, public physics::TriggerReceiver {
public:
    void OnTriggerEnter(physics::Collider& other) override {
        if (other.gameObject().CompareTag("Player"))
            ++entered;
    }
    int entered = 0;
};

struct MountSetup {
    bool saddle = true;
    bool attackTrigger = true;
};

// A wide floor, the HUD's joystick, a chase camera on the character, the character ("Horse",
// tag "Player") on its own walker at the origin facing +z, and a mount ("Pony") 20 m ahead
// with a 3 m volume and a saddle 1.2 m up.
class MountScene : public ::testing::Test {
protected:
    explicit MountScene(MountSetup setup = {}) {
        s.e.AddSubsystem<graphics::Cameras>();
        engine::GameObject& floor = s.e.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<physics::BoxCollider>().SetSize({2000, 1, 2000});

        engine::GameObject& hud = s.e.CreateObject("HUD");
        hud.AddComponent<ui::Canvas>();
        stick = &s.e.CreateObject("joystick", &hud.transform())
                     .AddComponentWith<input::VirtualJoystick>([](input::VirtualJoystick& j) {
                         j.rect = {100, 500, 200, 200};
                     });

        horse = MakeCharacter("Horse", {0, 0, 0}, setup.attackTrigger);

        camera = &s.e.CreateObject("MainCamera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 5, -9});
        camera->AddComponent<graphics::Camera>();
        follow = &camera->AddComponentWith<FollowCamera>(
            [this](FollowCamera& f) { f.target = engine::Handle<engine::GameObject>(*horse); });

        pony = &s.e.CreateObject("Pony");
        pony->SetTag("Mount");
        pony->transform().SetPosition({0, 0, 20});
        pony->AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
        auto& volume = pony->AddComponent<physics::SphereCollider>();
        volume.SetRadius(3);
        volume.SetIsTrigger(true);
        ponyAnimation = &pony->AddComponent<animation::Animation>();
        pony->AddComponentWith<MountLegacyC>([](MountLegacyC& c) {
            c.idleAnimation = Clip("ponyIdle", 2, animation::WrapMode::Loop);
            c.movingAnimation = Clip("ponyTrot", 1, animation::WrapMode::Loop);
            c.getOnAnimation = Clip("climbOn", kGetOn);
            c.getOffAnimation = Clip("climbOff", kGetOff);
            c.ridingAnimation = Clip("sitting", 1, animation::WrapMode::Loop);
        });
        engine::GameObject& seat = s.e.CreateObject("Saddle", &pony->transform());
        seat.transform().SetLocalPosition({0, 1.2f, 0});
        mount = &pony->AddComponentWith<Mount>([&](Mount& m) {
            if (setup.saddle)
                m.saddle = engine::Handle<engine::GameObject>(seat);
        });
        s.RunFor(0.3f);  // settled on the floor
    }

    engine::GameObject* MakeCharacter(const char* name, Vec3 at, bool withTrigger,
                                      bool withAnimation = true) {
        engine::GameObject& character = s.e.CreateObject(name);
        character.SetTag("Player");
        character.transform().SetPosition(at);
        character.AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
        if (withAnimation)
            character.AddComponent<animation::Animation>();
        character.AddComponent<PlayerInputController>();
        if (withTrigger)
            character.AddComponent<AttackTrigger>();
        return &character;
    }

    std::string Prompt(const engine::GameObject& character) const {
        const auto* trigger = character.GetComponent<AttackTrigger>();
        return trigger ? trigger->activator().prompt() : "no trigger";
    }

    // The character walks up beside the mount.
    void ComeNear(engine::GameObject& character) {
        character.transform().SetPosition({2, 0, 20});
        s.RunFor(0.1f);
    }
    void PressE() {
        in.QueueKeyPress("e");
        s.RunFrames(2);
    }
    void RideOn() {
        ComeNear(*horse);
        PressE();
        s.RunFor(kGetOn + 0.1f);
        ASSERT_EQ(mount->phase(), Mount::Phase::Riding);
    }
    bool RiderPlays(const char* clip) const {
        return horse->GetComponent<animation::Animation>()->IsPlaying(clip);
    }
    bool WalkerOn(const engine::GameObject& character) const {
        return character.GetComponent<PlayerInputController>()->enabled();
    }

    KitScene s;
    input::Input& in = s.e.AddSubsystem<input::Input>(s.e);
    ui::Ui& widgets = s.e.AddSubsystem<ui::Ui>(s.e);
    input::VirtualJoystick* stick = nullptr;
    engine::GameObject* horse = nullptr;
    engine::GameObject* camera = nullptr;
    FollowCamera* follow = nullptr;
    engine::GameObject* pony = nullptr;
    animation::Animation* ponyAnimation = nullptr;
    Mount* mount = nullptr;
};

TEST_F(MountScene, OffersTheRideNearAndTakesItBackAway) {
    EXPECT_EQ(Prompt(*horse), "") << "20 m away: nothing offered";
    ComeNear(*horse);
    EXPECT_EQ(Prompt(*horse), "[E] Ride");
    horse->transform().SetPosition({0, 0, 10});
    s.RunFor(0.1f);
    EXPECT_EQ(Prompt(*horse), "");
    EXPECT_EQ(mount->phase(), Mount::Phase::Free);
    EXPECT_EQ(s.ErrorLogCount(), 0);
}

TEST_F(MountScene, EGetsTheCharacterOnTheSaddleAndHandsTheMountTheCamera) {
    ComeNear(*horse);
    PressE();
    EXPECT_EQ(mount->phase(), Mount::Phase::GettingOn);
    EXPECT_EQ(horse->transform().parent(), &s.Get("Pony/Saddle").transform());
    EXPECT_TRUE(VecNear(horse->transform().position(), {0, 1.2f, 20}, 0.01f));
    EXPECT_TRUE(StoryFlags::freezePlayer.get());
    EXPECT_FALSE(WalkerOn(*horse));
    EXPECT_EQ(follow->target.get(), pony);
    EXPECT_TRUE(RiderPlays("climbOn"));
    EXPECT_EQ(Prompt(*horse), "") << "nothing to press while climbing on";
    EXPECT_EQ(s.LogLineCount("Mount 'Pony': 'Horse' gets on"), 1);

    s.RunFor(kGetOn + 0.1f);
    EXPECT_EQ(mount->phase(), Mount::Phase::Riding);
    EXPECT_TRUE(RiderPlays("sitting"));
    EXPECT_EQ(Prompt(*horse), "[E] Get off");
}

TEST_F(MountScene, EAgainPutsTheRiderBesideTheMountWithItsControlsBack) {
    RideOn();
    PressE();
    EXPECT_EQ(mount->phase(), Mount::Phase::GettingOff);
    EXPECT_TRUE(RiderPlays("climbOff"));
    EXPECT_TRUE(StoryFlags::freezePlayer.get()) << "still held while climbing off";

    s.RunFor(kGetOff + 0.1f);
    EXPECT_EQ(mount->phase(), Mount::Phase::Free);
    EXPECT_EQ(mount->rider(), nullptr);
    EXPECT_EQ(horse->transform().parent(), nullptr);
    // The mount faces +z: its left is -x.
    EXPECT_NEAR(engine::GroundDistance(horse->transform().position(), {-1.5f, 0, 20}), 0, 0.05f);
    EXPECT_FALSE(StoryFlags::freezePlayer.get());
    EXPECT_TRUE(WalkerOn(*horse));
    EXPECT_EQ(follow->target.get(), horse);
    EXPECT_EQ(Prompt(*horse), "[E] Ride") << "still beside it";
    EXPECT_EQ(s.LogLineCount("Mount 'Pony': 'Horse' gets off"), 1);

    // On foot again, the stick walks the character and not the mount.
    stick->Hold(0, -1);
    s.RunFor(1);
    stick->Release();
    EXPECT_GT(engine::GroundDistance(horse->transform().position(), {-1.5f, 0, 20}), 3);
    EXPECT_NEAR(engine::GroundDistance(pony->transform().position(), {0, 0, 20}), 0, 0.01f);
}

TEST_F(MountScene, RidingWalksTheMountWhileTheRiderSitsStill) {
    RideOn();
    EXPECT_TRUE(ponyAnimation->IsPlaying("ponyIdle"));
    stick->Hold(0, 1);
    s.RunFor(1);
    EXPECT_TRUE(ponyAnimation->IsPlaying("ponyTrot"));
    EXPECT_FALSE(ponyAnimation->IsPlaying("ponyIdle"));
    stick->Release();
    // At 8 m/s, reached at 20 m/s² after 0.4 s: 6.4 m in the second.
    EXPECT_NEAR(engine::GroundDistance(pony->transform().position(), {0, 0, 20}), 6.4f, 0.3f);
    EXPECT_TRUE(VecNear(horse->transform().localPosition(), {}, 0.001f))
        << "the rider stays on the saddle";
    EXPECT_FLOAT_EQ(horse->GetComponent<PlayerInputController>()->speed(), 0);
    EXPECT_TRUE(RiderPlays("sitting"));

    s.RunFor(1);  // braking at 30 m/s²
    EXPECT_TRUE(ponyAnimation->IsPlaying("ponyIdle"));
    EXPECT_EQ(s.ErrorLogCount(), 0);
}

TEST_F(MountScene, ARiderWithoutClipsOfItsOwnHandsThemToItsAnimatorBridge) {
    engine::GameObject* foal = MakeCharacter("Foal", {0, 0, 0}, true, false);
    const auto& bridge = foal->AddComponent<BridgeRecorder>();
    s.e.Destroy(horse);
    ComeNear(*foal);
    PressE();
    s.RunFor(kGetOn + 0.1f);
    PressE();
    s.RunFor(kGetOff + 0.1f);
    EXPECT_EQ(bridge.played, (std::vector<std::string>{"PlayAnim climbOn", "PlayAnim sitting",
                                                       "PlayAnim climbOff"}));
    EXPECT_EQ(foal->transform().parent(), nullptr);
}

TEST_F(MountScene, AWorldHeldByTheStoryHoldsTheMountToo) {
    RideOn();
    StoryFlags::freezeAll = true;
    stick->Hold(0, 1);
    s.RunFor(0.5f);
    EXPECT_NEAR(engine::GroundDistance(pony->transform().position(), {0, 0, 20}), 0, 0.01f);
}

TEST_F(MountScene, TakesOneRiderAtATime) {
    RideOn();
    engine::GameObject* foal = MakeCharacter("Foal", {0, 0, 0}, true);
    ComeNear(*foal);
    EXPECT_EQ(Prompt(*foal), "") << "a ridden mount offers no ride";
    pony->SendMessage(Mount::kGetOnMessage);
    EXPECT_EQ(s.LogLineCount("Mount 'Pony': already ridden by 'Horse'"), 1);
    EXPECT_EQ(mount->rider(), horse);
    EXPECT_EQ(foal->transform().parent(), nullptr);
}

TEST_F(MountScene, ARiderIsNotOfferedASecondMount) {
    engine::GameObject& other = s.e.CreateObject("Donkey");
    other.transform().SetPosition({0, 0, 30});
    other.AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
    other.AddComponent<physics::SphereCollider>().SetIsTrigger(true);
    other.GetComponent<physics::SphereCollider>()->SetRadius(3);
    engine::GameObject& seat = s.e.CreateObject("Saddle", &other.transform());
    Mount& donkey = other.AddComponentWith<Mount>(
        [&](Mount& m) { m.saddle = engine::Handle<engine::GameObject>(seat); });
    RideOn();
    // Ride up beside the second mount.
    stick->Hold(0, 1);
    ASSERT_TRUE(s.RunUntil(
        [&] {
            return engine::GroundDistance(pony->transform().position(), {0, 0, 30}) < 4;
        },
        3));
    stick->Release();
    s.RunFor(0.5f);
    EXPECT_EQ(Prompt(*horse), "[E] Get off") << "the first mount's offer stays";
    other.SendMessage(Mount::kGetOnMessage);
    EXPECT_EQ(donkey.rider(), nullptr);
    EXPECT_EQ(mount->rider(), horse);
}

TEST_F(MountScene, ATeleporterSeesTheRiderAndTheMapChangeLetsItGo) {
    engine::GameObject& gate = s.e.CreateObject("Teleporter");
    gate.transform().SetPosition({0, 1, 26});
    gate.AddComponent<physics::BoxCollider>().SetSize({6, 2, 1});
    gate.GetComponent<physics::BoxCollider>()->SetIsTrigger(true);
    auto& counter = gate.AddComponent<PlayerCounter>();
    s.e.DontDestroyOnLoad(*horse);
    s.e.DontDestroyOnLoad(*camera);
    s.e.RegisterScene("Level2", [](engine::Engine& e) { e.CreateObject("PlayerSpawn1"); });
    RideOn();

    stick->Hold(0, 1);
    ASSERT_TRUE(s.RunUntil([&] { return counter.entered > 0; }, 3))
        << "the rider's own capsule meets the gate";
    stick->Release();
    // What the teleporter does next: every mount hears "DestroySelf", then the map loads.
    const engine::Handle<engine::GameObject> ridden(*pony);
    for (engine::GameObject* each : s.e.FindGameObjectsWithTag("Mount"))
        each->SendMessage(Mount::kDestroySelfMessage, {}, false);
    s.e.LoadScene("Level2");
    s.RunFrames(2);

    EXPECT_FALSE(ridden) << "the mount stays behind with its map";
    ASSERT_TRUE(s.Active("Horse"));
    EXPECT_TRUE(s.Active("PlayerSpawn1"));
    EXPECT_EQ(horse->transform().parent(), nullptr);
    EXPECT_FALSE(StoryFlags::freezePlayer.get());
    EXPECT_TRUE(WalkerOn(*horse));
    EXPECT_EQ(follow->target.get(), horse);
    EXPECT_EQ(Prompt(*horse), "");
}

TEST_F(MountScene, ARiderThatIsDestroyedGivesTheFlagAndTheCameraBack) {
    RideOn();
    s.e.Destroy(horse);
    s.RunFrames(2);
    EXPECT_EQ(mount->phase(), Mount::Phase::Free);
    EXPECT_FALSE(StoryFlags::freezePlayer.get());
}

struct BadSetupCase {
    const char* name;
    MountSetup setup;
    const char* error;
};

class MountBadSetup : public MountScene, public ::testing::WithParamInterface<BadSetupCase> {
protected:
    MountBadSetup() : MountScene(GetParam().setup) {}
};

TEST_P(MountBadSetup, IsLoggedAndNobodyGetsOn) {
    ComeNear(*horse);
    EXPECT_EQ(s.ErrorLogCount(GetParam().error), 1);
    EXPECT_EQ(Prompt(*horse), GetParam().setup.attackTrigger ? "" : "no trigger");
    pony->SendMessage(Mount::kGetOnMessage);
    EXPECT_EQ(mount->rider(), nullptr);
    EXPECT_FALSE(StoryFlags::freezePlayer.get());
}

INSTANTIATE_TEST_SUITE_P(
    Setups, MountBadSetup,
    ::testing::Values(BadSetupCase{"noSaddle",
                                   {.saddle = false},
                                   "Mount 'Pony': no saddle point; it cannot be ridden"},
                      BadSetupCase{"noAttackTrigger",
                                   {.attackTrigger = false},
                                   "Mount 'Pony': 'Horse' has no attack trigger to offer the "
                                   "ride through"}),
    CaseName<BadSetupCase>);

}  // namespace
}  // namespace kit::testing
