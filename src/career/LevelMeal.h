// The meal of a level whose task is to eat or drink: when its level comes on, it hands the
// level's food and its effect to the outcome controller (hidden when the meal is done), gives
// the horse's prompts this level's hints, and wires the prompt button (the HUD's eat button or
// drink prompt) to the eating report. Only the level in play comes on, so only its meal counts:
// the prompt does nothing on a level without one.
#pragma once

#include "career/playerTasks.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "flow/QuestManager.h"
#include "ui/Button.h"

namespace career {

class LevelMeal final : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    Object food;               // the outcome controller's `mashroom`; may be absent (a lake stays)
    Object particle;           // its effect
    Object lastinfo, eatinfo;  // this level's hints for the horse's prompts; optional
    engine::Handle<ui::Button> prompt;
    engine::Handle<flow::QuestManager> outcome;
    engine::Handle<career::playerTasks> tasks;

protected:
    void Awake() override;

private:
    void Eat();
};

}  // namespace career
