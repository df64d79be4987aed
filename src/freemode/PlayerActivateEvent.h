// The player's check: a ray from its object straight ahead, `checkDistance` long. When the
// first thing it meets is tagged "TriggerEvent", the prompt "[e] Check" (with `triggerKey`
// between the brackets) shows at the bottom of the screen, and the key starts that object's
// event (its activator's ActivateTrigger(), played for `player`). Nothing of it works while the
// world is held.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "kit/EventActivator.h"
#include "ui/TextStyle.h"

namespace freemode {

class PlayerActivateEvent final : public engine::Component {
public:
    static constexpr std::string_view kTriggerTag = "TriggerEvent";

    std::string triggerKey = "e";
    float checkDistance = 1.5f;
    // The root of its own object when unset.
    engine::Handle<engine::GameObject> player;
    ui::TextStyle textStyle;
    engine::Handle<kit::EventActivator> activateEvent;  // kept for the scenes; not read

    // The prompt is up: the ray meets an object whose event can be checked.
    bool showUi() const { return showUi_; }
    // "[" key "] Check".
    static std::string Prompt(std::string_view key);
    // Where the prompt goes on a screen of that size: centred, 65 pixels above the bottom.
    static engine::Rect PromptRect(int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    // What the ray meets first when that is tagged "TriggerEvent".
    engine::GameObject* Checked() const;
    void Activate(engine::GameObject& checked);

    bool showUi_ = false;
};

}  // namespace freemode
