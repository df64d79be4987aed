#include "HorseControls.h"

#include "SceneWidgets.h"
#include "horse/SprintButtonBehaviour.h"
#include "input/TouchButton.h"
#include "kit/CameraInputMapper.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

namespace {

constexpr engine::Rect kPad{.x = 700, .y = 400, .width = 280, .height = 280};

engine::GameObject& AddHeldButton(engine::GameObject& parent, std::string name, std::string drives,
                                  engine::Rect rect) {
    engine::GameObject& object = AddChild(parent, std::move(name));
    object.AddComponentWith<input::TouchButton>([&](input::TouchButton& b) { b.rect = rect; },
                                                std::move(drives));
    return object;
}

}  // namespace

void AddHorseControls(SceneBuild& build, engine::GameObject& controls, engine::GameObject& overlay,
                      const kit::BoolEventRef& sprint) {
    engine::GameObject& run = AddHeldButton(controls, "run_btn", "Run",
                                            {.x = 1140, .y = 420, .width = 110, .height = 110});
    AddHeldButton(controls, "jump_btn", "Jump", {.x = 1010, .y = 560, .width = 110, .height = 110});

    // The sprint rides with the run button: where the HUD hides the action buttons (race mode,
    // the tutorial level) it goes too.
    ui::Button& sprintButton =
        AddButton(run, "sprint_btn", "Sprint", {.x = 1010, .y = 420, .width = 110, .height = 110});
    engine::GameObject& sprintObject = sprintButton.gameObject();
    // Its icon above, its word below: the word drawn over the icon read as neither.
    constexpr engine::Rect kSprintIcon{.x = 1028, .y = 424, .width = 74, .height = 74};
    sprintObject.AddComponentWith<ui::Image>([&](ui::Image& i) { i.rect = kSprintIcon; }, "sprint");
    if (auto* word = sprintObject.GetComponentInChildren<ui::Text>()) {
        word->rect = {.x = 1010, .y = 498, .width = 110, .height = 30};
        word->style.fontSize = 18;
    }
    sprintObject.AddComponentWith<horse::SprintButtonBehaviour>([&](auto& b) {
        b.EventToInvoke = sprint;
        b.normalSprite = "sprint";
        b.pressedSprite = "sprint_on";
    });
    build.OnClick(sprintButton, "run_btn/sprint_btn", &horse::SprintButtonBehaviour::OnPressedDown);

    engine::GameObject& pad = AddChild(controls, "cammove");
    pad.AddComponentWith<ui::Image>([](ui::Image& i) { i.rect = kPad; }, "cammove");
    pad.AddComponentWith<kit::CameraInputMapper>([](kit::CameraInputMapper& m) { m.rect = kPad; });

    AddImage(overlay, "biteImage", "bite", kWholeScreen).gameObject().SetActive(false);
}

}  // namespace content
