#include "WorldHorse.h"

#include <string>
#include <vector>

#include "FreeHorse.h"
#include "HorseCombat.h"
#include "HorseFigure.h"
#include "HorseLooks.h"
#include "WorldPaths.h"
#include "animation/Animation.h"
#include "animation/Animator.h"
#include "audio/AudioListener.h"
#include "career/DestroyObjects.h"
#include "career/playerTasks.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "extras/DontDestroyOnloadC.h"
#include "extras/SetAnimationSpeedC.h"
#include "freemode/GlobalConditionC.h"
#include "graphics/Camera.h"
#include "horse/CamMoveOrbit.h"
#include "horse/CameraScript.h"
#include "horse/FuriousAttack.h"
#include "horse/horseAnimControl.h"
#include "kit/Animal.h"
#include "kit/AnimalAnim.h"
#include "kit/AnimalController.h"
#include "kit/FollowCamera.h"
#include "kit/PlayerInputController.h"
#include "physics/CharacterController.h"

namespace content {

void BuildWorldHorse(SceneBuild& build, engine::GameObject& horse, const WorldLook& look,
                     const engine::TemplateRef& figure, const kit::BoolEventRef& sprint,
                     bool inLevel) {
    engine::Engine& engine = build.engine();
    horse.SetTag(inLevel ? "Animal" : "Player");
    horse.transform().SetPosition(kHorseStart);
    horse.AddComponent<kit::Animal>();
    // Origin at the hooves: the capsule stands on it.
    horse.AddComponentWith<physics::CharacterController>([](physics::CharacterController& c) {
        c.SetRadius(0.6f);
        c.SetHeight(2.0f);
        c.SetCenter({0, 1, 0});
    });
    auto& animator = horse.AddComponent<animation::Animator>(
        inLevel ? kit::AnimalAnim::MakeController() : FreeHorse::Animator());
    if (inLevel) {
        horse.AddComponentWith<kit::AnimalController>(
            [&](kit::AnimalController& c) { c.sprintEvent = sprint; });
    } else {
        horse.AddComponentWith<kit::PlayerInputController>([&](kit::PlayerInputController& c) {
            c.sprintEvent = sprint;
            c.frozen = [] {
                return freemode::GlobalConditionC::freezePlayer.get() ||
                       freemode::GlobalConditionC::freezeAll.get();
            };
        });
    }
    horse.AddComponentWith<horse::horseAnimControl>([&](horse::horseAnimControl& c) {
        c.playerAnimator = engine::Handle<animation::Animator>(animator);
    });

    engine::GameObject& model = AttachHorseFigure(horse, figure, 1.0f, look.coat);
    model.SetName("Horse");
    model.AddComponentWith<animation::Animation>(
        [](animation::Animation& a) { a.SetPlayAutomatically(false); },
        std::vector<animation::AnimationClip>{{"run", 0.6f, animation::WrapMode::Loop},
                                              {"runBite", 0.3f}});
    // The bite snaps at one and a half times its clip's pace.
    horse.AddComponentWith<extras::SetAnimationSpeedC>([&](extras::SetAnimationSpeedC& s) {
        s.model = engine::Handle<engine::GameObject>(model);
        s.animations = {{"runBite", 0.3f}};
    });

    engine::GameObject& action = engine.CreateObject("ActionCamera", &horse.transform());
    action.transform().SetLocalPosition({4, 3, -4});
    action.AddComponentWith<graphics::Camera>([](graphics::Camera& c) { c.depth = 3; });
    action.SetActive(false);
    horse.AddComponentWith<horse::FuriousAttack>([&](horse::FuriousAttack& a) {
        a.players[0] = engine::Handle<engine::GameObject>(horse);
        build.Link(a, "Cams[0]", a.Cams[0], WorldPaths::kMainCamera);
        build.Link(a, "biteImage", a.biteImage, WorldPaths::kBiteImage);
    });
    // The food and drink prompts, and breaking what the horse runs into.
    horse.AddComponentWith<career::playerTasks>([&](career::playerTasks& t) {
        if (!inLevel)
            return;  // free mode has no prompts
        build.Link(t, "eat_Btn", t.eat_Btn, WorldPaths::kEatPrompt);
        build.Link(t, "water", t.water, WorldPaths::kDrinkPrompt);
    });
    horse.AddComponent<career::DestroyObjects>();
    if (inLevel) {
        HorseCombat::AddStatus(horse, look);
        HorseCombat::AddKick(horse);
    } else {
        HorseCombat::AddStatus(horse, look, [](combat::Status& s) {
            s.maxHealth = FreeHorse::kHealth;
            s.health = FreeHorse::kHealth;
            s.maxMana = FreeHorse::kMana;
            s.mana = FreeHorse::kMana;
            s.atk = FreeHorse::kAttack;
            s.def = FreeHorse::kDefence;
            s.matk = FreeHorse::kAttack;
        });
        FreeHorse::Equip(build, horse, look, figure);
    }
    // The looks the player bought and chose in the shop.
    DressWorldHorse(horse, look.coat);
}

void BuildWorldCamera(SceneBuild& build, bool linkHorse) {
    engine::GameObject& camera = build.engine().CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<graphics::Camera>();
    camera.AddComponent<audio::AudioListener>();
    camera.AddComponentWith<kit::FollowCamera>([&](kit::FollowCamera& f) {
        if (!linkHorse)
            return;
        build.Link(f, "target", f.target, WorldPaths::kHorse);
        build.Link(f, "inputMapper", f.inputMapper, WorldPaths::kCameraPad);
    });
    auto& mover = camera.AddComponentWith<horse::CameraScript>([&](horse::CameraScript& c) {
        if (linkHorse)
            build.Link(c, "Target", c.Target, WorldPaths::kHorse);
    });
    camera.AddComponentWith<horse::CamMoveOrbit>([&](horse::CamMoveOrbit& o) {
        o.mover = engine::Handle<horse::CameraScript>(mover);
        if (linkHorse)
            build.Link(o, "pad", o.pad, WorldPaths::kCameraPad);
    });
    if (!linkHorse)
        camera.AddComponent<extras::DontDestroyOnloadC>();
}

}  // namespace content
