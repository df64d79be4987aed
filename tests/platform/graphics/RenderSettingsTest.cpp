#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/Engine.h"
#include "graphics/RenderSettings.h"
#include "support/SceneRunner.h"

namespace {

using graphics::Fog;
using graphics::FogMode;
using graphics::RenderSettings;

const engine::Color kRed{1, 0, 0, 1};

graphics::MaterialRef Sky(const char* name) {
    return std::make_shared<graphics::Material>(graphics::Material{name, {}, name, "Skybox"});
}

// Writes the render settings when first activated, as a weather or quality behaviour would.
class SetsFogOnAwake : public engine::Component {
public:
    void Awake() override { engine().Get<RenderSettings>().SetFogEnabled(true); }
};

// Switches fog on as its scene goes away, as a careless "restore" in OnDestroy might.
class SetsFogOnDestroy : public engine::Component {
public:
    void OnDestroy() override { engine().Get<RenderSettings>().SetFogEnabled(true); }
};

class SceneLoads : public SceneTest {
protected:
    SceneLoads() : rs(e.AddSubsystem<RenderSettings>()) {
        e.RegisterScene("Plain", [](engine::Engine&) {});
        e.RegisterScene("Foggy", [](engine::Engine& en) {
            auto& settings = en.Get<RenderSettings>();
            Fog fog;
            fog.enabled = true;
            fog.mode = FogMode::Linear;
            fog.end = 150;
            settings.SetFog(fog);
        });
        e.RegisterScene("Sky", [](engine::Engine& en) {
            en.Get<RenderSettings>().SetSkybox(Sky("Sunny"));
            en.Get<RenderSettings>().SetAmbientLight(kRed);
        });
        e.RegisterScene("AwakeFog", [](engine::Engine& en) {
            en.CreateObject("Q").AddComponent<SetsFogOnAwake>();
        });
        e.RegisterScene("LeavesFog", [](engine::Engine& en) {
            en.CreateObject("Q").AddComponent<SetsFogOnDestroy>();
        });
    }
    void Load(const char* scene) {
        e.LoadScene(scene);
        RunFrames(1);
    }
    RenderSettings& rs;
};

TEST_F(SceneLoads, TheBuildersSettingsHoldInItsScene) {
    e.StartIn("Foggy");
    EXPECT_TRUE(rs.fogEnabled());
    EXPECT_EQ(rs.fog().mode, FogMode::Linear);
    EXPECT_EQ(rs.fog().end, 150);
    RunFrames(1);
    EXPECT_TRUE(rs.fogEnabled());
}

// Every load starts from the defaults: what the builder leaves alone is not carried over.
TEST_F(SceneLoads, EachLoadStartsFromTheDefaults) {
    const RenderSettings::Values defaults;
    e.StartIn("Sky");
    ASSERT_EQ(rs.skybox()->name, "Sunny");
    Load("Foggy");
    EXPECT_TRUE(rs.fogEnabled());
    // The Foggy builder touches neither skybox nor ambient light, so values left over from Sky
    // would show up in these two checks.
    EXPECT_EQ(rs.skybox(), nullptr);
    EXPECT_EQ(rs.ambientLight(), defaults.ambientLight);
    Load("Plain");
    EXPECT_EQ(rs.fog(), defaults.fog);
    EXPECT_EQ(rs.skybox(), nullptr);
}

TEST_F(SceneLoads, ChangesDuringPlayLastUntilTheNextLoad) {
    e.StartIn("Plain");
    RunFrames(1);
    rs.SetFogEnabled(true);  // a quality setting switching fog on at start
    rs.SetSkybox(Sky("Rain"));
    RunFrames(2);
    EXPECT_TRUE(rs.fogEnabled());
    EXPECT_EQ(rs.skybox()->name, "Rain");
    Load("Plain");
    EXPECT_FALSE(rs.fogEnabled());
    EXPECT_EQ(rs.skybox(), nullptr);
}

TEST_F(SceneLoads, WritesFromTheNewScenesAwakeCount) {
    e.StartIn("Plain");
    // Awake writes after the reset that the load performs. If the reset came later, this fog would
    // be lost.
    Load("AwakeFog");
    EXPECT_TRUE(rs.fogEnabled());
    Load("Plain");
    EXPECT_FALSE(rs.fogEnabled());
}

TEST_F(SceneLoads, WritesFromTheOldScenesTeardownDoNotReachTheNewScene) {
    e.StartIn("LeavesFog");
    // Leaving the first scene runs its OnDestroy, which switches fog on. The Plain builder writes
    // nothing, so the fog stays off only if the reset comes after that teardown.
    Load("Plain");
    EXPECT_FALSE(rs.fogEnabled());
}

TEST_F(SceneLoads, TwoLoadsBetweenFramesKeepOnlyTheSecondScenesSettings) {
    e.StartIn("Sky");
    // No frame runs between the two starts, yet the skybox set by the first must be gone.
    e.StartIn("Foggy");
    EXPECT_TRUE(rs.fogEnabled());
    EXPECT_EQ(rs.skybox(), nullptr);
}

TEST_F(SceneLoads, RestartGoesBackToTheDefaults) {
    e.StartIn("Plain");
    RunFrames(1);
    rs.SetAmbientLight(kRed);
    e.RestartApplication("Plain");
    EXPECT_EQ(rs.ambientLight(), RenderSettings::Values{}.ambientLight);
}

// The device's quality choice, made in one scene, holds in the scenes loaded after it: fog
// off takes away a scene's fog, fog on ends it where the view ends; a restart forgets it.
struct DeviceCase {
    const char* what;
    RenderSettings::DeviceQuality device;
    bool fog;        // in the foggy scene loaded afterwards
    float fogEnd;    // when on
    float farPlane;  // of a camera asking for 1000
    friend void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.what; }
};

class DeviceChoice : public SceneLoads, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceChoice, HoldsInTheScenesAfterItUntilARestart) {
    const DeviceCase& c = GetParam();
    e.StartIn("Plain");
    RunFrames(1);
    rs.SetDeviceQuality(c.device);
    Load("Foggy");
    EXPECT_EQ(rs.fogEnabled(), c.fog);
    if (c.fog) {
        EXPECT_FLOAT_EQ(rs.fog().end, c.fogEnd);
    }
    EXPECT_FLOAT_EQ(rs.ViewDistance(1000), c.farPlane);
    EXPECT_FLOAT_EQ(rs.ViewDistance(80), 80) << "a camera that sees less keeps its own";
    e.RestartApplication("Foggy");
    EXPECT_TRUE(rs.fogEnabled());
    EXPECT_FLOAT_EQ(rs.fog().end, 150);
    EXPECT_FLOAT_EQ(rs.ViewDistance(1000), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceChoice,
    ::testing::Values(
        DeviceCase{"FogOffFarView", {.fog = false, .viewDistance = 250}, false, 0, 250},
        DeviceCase{"FogOnShortView", {.fog = true, .viewDistance = 120}, true, 120, 120},
        DeviceCase{"FogOnViewBeyondTheFog", {.fog = true, .viewDistance = 200}, true, 150, 200}));

struct FogCase {
    const char* name;
    Fog fog;
    float distance;
    float visibility;
};

void PrintTo(const FogCase& c, std::ostream* os) {
    *os << c.name;
}

// Callers pass 0 for the fields their mode does not use: density for linear fog, start and end for
// the exponential ones.
Fog Make(bool enabled, FogMode mode, float start, float end, float density) {
    Fog f;
    f.enabled = enabled;
    f.mode = mode;
    f.start = start;
    f.end = end;
    f.density = density;
    return f;
}

class FogVisibility : public testing::TestWithParam<FogCase> {};

TEST_P(FogVisibility, FollowsItsMode) {
    EXPECT_NEAR(GetParam().fog.Visibility(GetParam().distance), GetParam().visibility, 1e-5f);
}

// Visibility runs from 1, clear, to 0, fully fogged. Linear fog gives (end - distance) / (end -
// start), so 40 between 10 and 50 is 10 / 40 = 0.25. With start equal to end that would divide by
// zero, and the expected answer is 0. Exponential gives exp(-0.1 * 10) = exp(-1), and the squared
// mode exp(-(0.1 * 20)^2) = exp(-4). At distance -5 the plain formula would exceed 1, so the
// result is held at 1.
INSTANTIATE_TEST_SUITE_P(
    All, FogVisibility,
    testing::Values(
        FogCase{"Off", Make(false, FogMode::Linear, 0, 10, 0), 100, 1},
        FogCase{"LinearBeforeStart", Make(true, FogMode::Linear, 10, 50, 0), 5, 1},
        FogCase{"LinearMiddle", Make(true, FogMode::Linear, 10, 50, 0), 40, 0.25f},
        FogCase{"LinearPastEnd", Make(true, FogMode::Linear, 10, 50, 0), 80, 0},
        FogCase{"LinearNoSpan", Make(true, FogMode::Linear, 20, 20, 0), 20, 0},
        FogCase{"Exp", Make(true, FogMode::Exponential, 0, 0, 0.1f), 10, std::exp(-1.0f)},
        FogCase{"ExpSquared", Make(true, FogMode::ExponentialSquared, 0, 0, 0.1f), 20,
                std::exp(-4.0f)},
        FogCase{"NegativeDistance", Make(true, FogMode::Exponential, 0, 0, 0.1f), -5, 1}),
    [](const auto& p) { return p.param.name; });

}  // namespace
