// A small free-mode world for the far shore's and the raft's builders, without the game's
// scenes: the platform, the database, a HUD stick, a follow camera and the character ("Horse",
// tag "Player") as free mode makes it to the quest givers and the mounts: a character
// controller and a walker on the stick, its quest log and bag, and the attack trigger that
// offers "[E] Talk" and "[E] Ride". The builders under test are run through one scene build,
// whose wiring errors the test reads back.
#pragma once

#include <functional>

#include "content/SceneBuild.h"
#include "engine/Engine.h"
#include "freemode/FreeModeCharacter.h"
#include "graphics/Camera.h"
#include "input/VirtualJoystick.h"
#include "kit/AttackTrigger.h"
#include "kit/FollowCamera.h"
#include "kit/PlayerInputController.h"
#include "kit/QuestProgress.h"
#include "physics/CharacterController.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"
#include "ui/Canvas.h"

namespace content::testing {

class ShoreScene : public SceneTest {
protected:
    ShoreScene() { AddTestPlatform(e); }

    // The scene's own objects and then `builders`, in one scene build, wired: how many
    // references named nothing.
    int Build(const std::function<void(SceneBuild&)>& builders) {
        SceneBuild build(e, "FarShore");
        MakeCharacter();
        builders(build);
        const int errors = build.Wire();
        RunFrames(2);
        return errors;
    }

    kit::QuestProgress& Log() { return *horse->GetComponent<kit::QuestProgress>(); }
    std::string Prompt() const {
        return horse->GetComponent<kit::AttackTrigger>()->activator().prompt();
    }
    // Puts the horse at `at` (on the ground) and lets the volumes notice.
    void HorseAt(engine::Vec3 at) {
        horse->transform().SetPosition(at + engine::Vec3{0, 0.05f, 0});
        RunFor(0.2f);
    }
    // The action button: the holder of the activation slot hears its message.
    void Act() {
        horse->GetComponent<kit::AttackTrigger>()->Activate();
        RunFrames(2);
    }
    void PressE() {
        e.Get<input::Input>().QueueKeyPress("e");
        RunFrames(2);
    }

    // The database, the HUD's stick, the character and the camera that follows it.
    void MakeCharacter() {
        database = &freemode::testing::AddDatabase(e);
        engine::GameObject& hud = e.CreateObject("HUD");
        hud.AddComponent<ui::Canvas>();
        stick = &e.CreateObject("joystick", &hud.transform())
                     .AddComponentWith<input::VirtualJoystick>([](input::VirtualJoystick& j) {
                         j.rect = {60, 460, 200, 200};
                     });

        horse = &e.Instantiate(freemode::testing::CharacterTemplate(*database), {0, 0.05f, 0}, {});
        horse->SetName("Horse");
        horse->AddComponentWith<physics::CharacterController>([](physics::CharacterController& c) {
            c.SetRadius(0.6f);
            c.SetHeight(2);
            c.SetCenter({0, 1, 0});
        });
        horse->AddComponent<kit::PlayerInputController>();
        horse->AddComponent<kit::AttackTrigger>();

        engine::GameObject& camera = e.CreateObject("MainCamera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 5, -9});
        camera.AddComponent<graphics::Camera>();
        follow = &camera.AddComponentWith<kit::FollowCamera>([this](kit::FollowCamera& f) {
            f.target = engine::Handle<engine::GameObject>(*horse);
        });
    }

    engine::GameObject* database = nullptr;
    engine::GameObject* horse = nullptr;
    input::VirtualJoystick* stick = nullptr;
    kit::FollowCamera* follow = nullptr;
};

}  // namespace content::testing
