/*
 * Builds the horse's touch widgets under two parents the caller supplies, then returns plain
 * references to them, which are good only while those objects live. Rectangles share one screen
 * space of 1280 by 720, even for nested buttons: the sprint sits at x 1010, left of its parent run
 * button at 1140. A separate step hands the pad to a camera.
 */
#include "HorseControls.h"

#include "SceneWidgets.h"
#include "horse/CamMoveOrbit.h"
#include "horse/SprintButtonBehaviour.h"
#include "input/TouchButton.h"
#include "kit/FollowCamera.h"
#include "ui/Button.h"

namespace content {

namespace {

engine::GameObject& AddHeldButton(engine::GameObject& parent, std::string name, std::string drives,
                                  engine::Rect rect) {
    engine::GameObject& object = AddChild(parent, std::move(name));
    object.AddComponent<input::TouchButton>(std::move(drives)).rect = rect;
    return object;
}

}  // namespace

HorseControls AddHorseControls(engine::GameObject& controls, engine::GameObject& overlay,
                               const kit::BoolEventRef& sprint) {
    engine::GameObject& run = AddHeldButton(controls, "run_btn", "Run", {1140, 420, 110, 110});
    engine::GameObject& jump = AddHeldButton(controls, "jump_btn", "Jump", {1010, 560, 110, 110});

    // The sprint rides with the run button: where the HUD hides the action buttons (race mode,
    // the tutorial level) it goes too.
    ui::Button& sprintButton = AddButton(run, "sprint_btn", "Sprint", {1010, 420, 110, 110});
    engine::GameObject& sprintObject = sprintButton.gameObject();
    sprintObject.AddComponent<ui::Image>("sprint").rect = sprintButton.rect;
    auto& toggle = sprintObject.AddComponentWith<horse::SprintButtonBehaviour>([&](auto& b) {
        b.EventToInvoke = sprint;
        b.normalSprite = "sprint";
        b.pressedSprite = "sprint_on";
    });
    // The listener holds the toggle by plain reference, so it must not outlive it; the toggle is
    // therefore registered as the listener's owner.
    sprintButton.onClick.AddListener(toggle, [&toggle] { toggle.OnPressedDown(); });

    engine::GameObject& pad = AddChild(controls, "cammove");
    pad.AddComponent<ui::Image>("cammove").rect = {700, 400, 280, 280};
    auto& mapper = pad.AddComponent<kit::CameraInputMapper>();
    // The touch area repeats the picture's rectangle; move both together.
    mapper.rect = {700, 400, 280, 280};

    ui::Image& bite = AddImage(overlay, "biteImage", "bite", {0, 0, 1280, 720});
    bite.gameObject().SetActive(false);
    // The first three members have the same type, so a swapped order would still compile.
    return {run, jump, sprintObject, mapper, bite};
}

// Either component may be absent; its link is then skipped.
void ConnectCameraPad(engine::GameObject& camera, kit::CameraInputMapper& pad) {
    if (auto* follow = camera.GetComponent<kit::FollowCamera>())
        follow->inputMapper = engine::Handle<kit::CameraInputMapper>(pad);
    if (auto* orbit = camera.GetComponent<horse::CamMoveOrbit>())
        orbit->pad = engine::Handle<kit::CameraInputMapper>(pad);
}

}  // namespace content
