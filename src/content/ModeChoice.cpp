#include "ModeChoice.h"

#include "MenuWidgets.h"
#include "flow/Modes.h"
#include "tutorial/Tutorials.h"

namespace content {

void AddModeButtons(engine::GameObject& parent, engine::GameObject& modes) {
    AddButton(parent, "playCareerMode", "Career", {520, 220, 240, 60},
              CallOn<flow::Modes>(modes, [](flow::Modes& m) { m.playCareerMode(); }));
    AddButton(parent, "playRaaceMode", "Race", {520, 300, 240, 60},
              CallOn<flow::Modes>(modes, [](flow::Modes& m) { m.playRaaceMode(); }));
    AddButton(parent, "playFreeMode", "Free", {520, 380, 240, 60},
              CallOn<flow::Modes>(modes, [](flow::Modes& m) { m.playFreeMode(); }));
}

engine::GameObject& AddTutorialOffer(engine::Engine& engine, engine::GameObject& parent) {
    engine::GameObject& panel =
        AddPanel(engine, &parent, "tutorialPan", "panel", {390, 200, 500, 260}, false);
    AddText(panel, "tutorialQuestion", "New here? Play the tutorial", {410, 230, 460, 50});
    AddButton(panel, "tutorialskip", "Skip", {670, 360, 180, 60},
              CallOn<tutorial::Tutorials>(panel, [](tutorial::Tutorials& t) { t.tutorialskip(); }));
    panel.AddComponentWith<tutorial::Tutorials>([&](tutorial::Tutorials& t) {
        t.tutorialPanel = engine::Handle<ui::Image>(*panel.GetComponent<ui::Image>());
    });
    return panel;
}

}  // namespace content
