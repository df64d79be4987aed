// The small switches of a scene: objects hidden while another is on, the minimap key, the
// weather presets and the cursor behaviours.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "extras/AlwayShowMouse.h"
#include "extras/LockMouseC.h"
#include "extras/MinimapOnOffC.h"
#include "extras/UnlockCursor.h"
#include "extras/WeatherMainScene.h"
#include "extras/hideUnhideOnEnableDisable.h"
#include "graphics/RenderSettings.h"
#include "input/Input.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"

namespace {

using engine::GameObject;
using engine::Handle;

class SceneToggles : public SceneTest {
protected:
    SceneToggles() : SceneTest(0.02f) {}
    const bool platform = (AddTestPlatform(e), true);
};

TEST_F(SceneToggles, HideUnhideHidesTheListWhileItsObjectIsOn) {
    GameObject& a = e.CreateObject("Compass");
    GameObject& b = e.CreateObject("Map");
    GameObject& menu = e.CreateObject("Menu");
    menu.SetActive(false);
    menu.AddComponent<extras::hideUnhideOnEnableDisable>().objects = {Handle<GameObject>(a),
                                                                      Handle<GameObject>(b)};
    RunFrames(1);
    EXPECT_TRUE(a.activeSelf());
    menu.SetActive(true);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    menu.SetActive(false);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(SceneToggles, TheMKeyTogglesTheMinimapCamera) {
    GameObject& cam = e.CreateObject("MinimapCam");
    e.CreateObject("Minimap").AddComponent<extras::MinimapOnOffC>().minimapCam =
        Handle<GameObject>(cam);
    RunFrames(1);
    auto& input = e.Get<input::Input>();
    input.QueueKeyPress("m");
    RunFrames(2);
    EXPECT_FALSE(cam.activeSelf());
    input.QueueKeyPress("n");
    RunFrames(2);
    EXPECT_FALSE(cam.activeSelf());
    input.QueueKeyPress("m");
    RunFrames(2);
    EXPECT_TRUE(cam.activeSelf());
}

TEST_F(SceneToggles, WeatherPresetsSwitchParticlesAndSky) {
    std::vector<Handle<GameObject>> particles;
    for (const char* name : {"Dust", "Rain", "Wind"}) {
        GameObject& p = e.CreateObject(name);
        p.SetActive(false);
        particles.emplace_back(p);
    }
    std::vector<graphics::MaterialRef> skies;
    for (int i = 0; i < 3; ++i)
        skies.push_back(std::make_shared<graphics::Material>());
    auto& weather = e.CreateObject("Weather").AddComponentWith<extras::WeatherMainScene>(
        [&](extras::WeatherMainScene& w) {
            w.Weather_Particles = particles;
            w.Sky = skies;
        });
    RunFrames(1);
    const auto& settings = e.Get<graphics::RenderSettings>();
    EXPECT_EQ(settings.skybox(), skies[0]);
    weather.Rain();
    EXPECT_TRUE(particles[1]->activeSelf());
    EXPECT_EQ(settings.skybox(), skies[1]);
    weather.Wind();
    EXPECT_FALSE(particles[1]->activeSelf());
    EXPECT_TRUE(particles[2]->activeSelf());
    EXPECT_EQ(settings.skybox(), skies[2]);
    weather.Simple();
    for (const auto& p : particles)
        EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(settings.skybox(), skies[0]);
}

TEST_F(SceneToggles, CursorBehavioursLockUnlockAndKeepItShown) {
    auto& input = e.Get<input::Input>();
    e.CreateObject("Lock").AddComponent<extras::LockMouseC>();
    RunFrames(1);
    EXPECT_TRUE(input.cursorLocked());
    EXPECT_FALSE(input.cursorVisible());
    e.CreateObject("Unlock").AddComponent<extras::UnlockCursor>();
    RunFrames(1);
    EXPECT_FALSE(input.cursorLocked());
    EXPECT_TRUE(input.cursorVisible());
    e.CreateObject("Always").AddComponent<extras::AlwayShowMouse>();
    input.SetCursorLocked(true);
    input.SetCursorVisible(false);
    RunFrames(1);
    EXPECT_FALSE(input.cursorLocked());
    EXPECT_TRUE(input.cursorVisible());
}

}  // namespace
