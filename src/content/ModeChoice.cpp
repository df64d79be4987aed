#include "ModeChoice.h"

#include <string_view>

#include "SceneWidgets.h"
#include "flow/Modes.h"
#include "tutorial/Tutorials.h"

namespace content {

namespace {

struct ModeButton {
    std::string_view name;
    std::string_view label;
    engine::Rect rect;
    void (flow::Modes::*press)();
};

constexpr ModeButton kModeButtons[] = {
    {.name = "playCareerMode",
     .label = "Career",
     .rect = {.x = 520, .y = 220, .width = 240, .height = 60},
     .press = &flow::Modes::playCareerMode},
    {.name = "playRaaceMode",
     .label = "Race",
     .rect = {.x = 520, .y = 300, .width = 240, .height = 60},
     .press = &flow::Modes::playRaaceMode},
    {.name = "playFreeMode",
     .label = "Free",
     .rect = {.x = 520, .y = 380, .width = 240, .height = 60},
     .press = &flow::Modes::playFreeMode},
};

}  // namespace

void AddModeButtons(SceneBuild& build, engine::GameObject& parent, const std::string& modesPath) {
    for (const ModeButton& row : kModeButtons) {
        build.OnClick(AddButton(parent, std::string(row.name), std::string(row.label), row.rect),
                      modesPath, row.press);
    }
}

engine::GameObject& AddTutorialOffer(SceneBuild& build, engine::GameObject& parent) {
    engine::GameObject& panel = AddPanel(build.engine(), &parent,
                                         {.name = "tutorialPan",
                                          .rect = {.x = 390, .y = 200, .width = 500, .height = 260},
                                          .active = false});
    AddText(panel, "tutorialQuestion", "New here? Play the tutorial",
            {.x = 410, .y = 230, .width = 460, .height = 50});
    build.OnClick(
        AddButton(panel, "tutorialskip", "Skip", {.x = 670, .y = 360, .width = 180, .height = 60}),
        "tutorialPan", &tutorial::Tutorials::tutorialskip, &panel);
    panel.AddComponentWith<tutorial::Tutorials>([&](tutorial::Tutorials& t) {
        build.Link(t, "tutorialPanel", t.tutorialPanel, "tutorialPan", &panel);
    });
    return panel;
}

}  // namespace content
