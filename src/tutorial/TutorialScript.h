// The guided tutorial of free mode: it shows the parts of the HUD one at a time (the health
// bar, the minimap, the quest notifier, a panel, the information button) and after each one
// holds the game under the tutorial box until the player continues (`Run`, the box's button).
// The steps run in their order, each once the player has continued from the one before; the
// first starts with the scene. Once the player has continued from the last, "tutorialAccess"
// is saved as "false" and later visits skip the tutorial, with the HUD's parts shown at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace tutorial {

class TutorialScript final : public engine::Component {
public:
    static constexpr std::string_view kNotifierText = "Quests Notification will be displayed here";
    static constexpr std::string_view kNotifierClip = "Notifier_Open";
    static constexpr std::string_view kDone = "false";  // "tutorialAccess" once it is over
    static constexpr int kSteps = 7;

    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> minimap;
    engine::Handle<ui::Image> health;
    engine::Handle<ui::Image> panel;
    engine::Handle<ui::Image> notifier;  // a text and a legacy animation among its children
    engine::Handle<ui::Image> infoButton;
    engine::Handle<ui::Image> DialogBox;
    engine::Handle<ui::Image> TutorialBox;  // shown while a step holds the game
    engine::Handle<ui::Text> showText;
    std::vector<std::string> dialogs = std::vector<std::string>(8);
    std::string tutorialAccess = "true";

    // Holds the game under the tutorial box, with the cursor free.
    void Break();
    // Lets the game run again; after a step that held it, the next step starts.
    void Run();

    // The steps, in their order.
    engine::Routine WaitForWalk();
    engine::Routine WaitForMiniMap();
    engine::Routine WaitForNotifier();
    engine::Routine WaitForPanel();
    engine::Routine WaitForInfoButton();
    engine::Routine WaitForQuest();
    engine::Routine Quest0();

    // The step started last (0 to kSteps − 1), −1 before the first.
    int step() const { return step_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void StartStep(int index);
    static void Show(const engine::Handle<ui::Image>& image);
    // Waits `seconds` of game time, reveals, then holds the game.
    engine::Routine RevealThenHold(float seconds, std::function<void()> reveal);

    int step_ = -1;
    bool held_ = false;  // the current step has ended in a Break
};

}  // namespace tutorial
