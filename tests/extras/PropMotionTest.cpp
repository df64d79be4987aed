// Props that move, turn, fade, push, shake or go once: the one-line behaviours of a scene.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "extras/AutoAddForce.h"
#include "extras/AutoSetRotation.h"
#include "extras/DestroyObjectC.h"
#include "extras/DontDestroyOnloadC.h"
#include "extras/Rotate.h"
#include "extras/ShakeCameraC.h"
#include "extras/fade_me.h"
#include "extras/rotation0.h"
#include "kit/FollowCamera.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"
#include "ui/Image.h"

namespace {

using engine::GameObject;
using engine::Quat;

class PropMotion : public SceneTest {
protected:
    PropMotion() : SceneTest(0.02f) {}
    const bool platform = (AddTestPlatform(e), true);
};

TEST_F(PropMotion, RotateSpinsAHundredDegreesASecondFromItsStartingAngles) {
    GameObject& prop = e.CreateObject("Windmill");
    prop.transform().SetEulerAngles({10, 20, 0});
    prop.AddComponent<extras::Rotate>();
    RunFor(0.5f);
    EXPECT_TRUE(RotationNear(prop.transform().rotation(), Quat::Euler(10, 70, 0)));
}

TEST_F(PropMotion, SetRotationsOnStartAndOnEveryEnable) {
    GameObject& sign = e.CreateObject("Sign");
    sign.AddComponent<extras::AutoSetRotation>().rotationSet = {0, 90, 0};
    GameObject& flag = e.CreateObject("Flag");
    flag.transform().SetEulerAngles({0, 45, 0});
    flag.AddComponent<extras::rotation0>();
    RunFor(0.02f);
    EXPECT_TRUE(RotationNear(sign.transform().rotation(), Quat::Euler(0, 90, 0)));
    EXPECT_TRUE(RotationNear(flag.transform().rotation(), Quat::Identity()));
    flag.transform().SetEulerAngles({0, 45, 0});
    flag.SetActive(false);
    flag.SetActive(true);
    EXPECT_TRUE(RotationNear(flag.transform().rotation(), Quat::Identity()));
}

TEST_F(PropMotion, FadeMeLowersTheAlphaAFixedStepPerFrameBelowZero) {
    auto& image = e.CreateObject("Fader").AddComponent<ui::Image>("black");
    image.color.a = 0.001f;
    e.CreateObject("Fade").AddComponent<extras::fade_me>().fadar = engine::Handle<ui::Image>(image);
    RunFrames(1);
    e.Frame(0.5f);  // a long frame takes the same step
    RunFrames(1);
    EXPECT_NEAR(image.color.a, 0.001f - 3 * 0.0005f, 1e-6f);
    EXPECT_LT(image.color.a, 0);
    EXPECT_FLOAT_EQ(image.color.r, 1);
}

TEST_F(PropMotion, AutoAddForcePushesItsOwnBodyAlongItsOwnAxes) {
    GameObject& log = e.CreateObject("Log");
    log.transform().SetEulerAngles({0, 90, 0});  // its -z is world -x
    log.AddComponent<physics::SphereCollider>();
    auto& body = log.AddComponent<physics::Rigidbody>();
    body.SetUseGravity(false);
    log.AddComponent<extras::AutoAddForce>();
    RunFor(0.1f);
    EXPECT_LT(body.velocity().x, -1.0f);
    EXPECT_NEAR(body.velocity().z, 0, 1e-3f);
}

TEST_F(PropMotion, DestroyObjectCRemovesItsObjectAfterItsDuration) {
    GameObject& smoke = e.CreateObject("Smoke");
    smoke.AddComponent<extras::DestroyObjectC>();
    const engine::Handle<GameObject> held(smoke);
    RunFor(1.4f);
    EXPECT_TRUE(held);
    RunFor(0.2f);
    EXPECT_FALSE(held);
}

TEST_F(PropMotion, ShakeCameraCShakesTheFollowCameraWhenItAppears) {
    GameObject& camera = e.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    auto& follow = camera.AddComponent<kit::FollowCamera>();
    RunFor(0.1f);
    EXPECT_FALSE(follow.shaking());
    e.CreateObject("Blast").AddComponent<extras::ShakeCameraC>();
    RunFor(0.02f);
    EXPECT_TRUE(follow.shaking());
    RunFor(0.4f);
    EXPECT_FALSE(follow.shaking());
}

TEST_F(PropMotion, DontDestroyOnloadCKeepsItsObjectAcrossASceneLoad) {
    e.RegisterScene("Next", [](engine::Engine&) {});
    GameObject& music = e.CreateObject("Music");
    music.AddComponent<extras::DontDestroyOnloadC>();
    GameObject& rock = e.CreateObject("Rock");
    const engine::Handle<GameObject> kept(music), dropped(rock);
    RunFor(0.02f);
    e.LoadScene("Next");
    RunFor(0.1f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

}  // namespace
