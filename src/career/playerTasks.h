// On the player's horse: the food and drink prompts. Near food (a trigger tagged "Food") the eat
// button and the eating hint show in place of the earlier hint; near water ("Water") the drink
// prompt shows. Leaving takes each prompt away again. It never disarms.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace career {

class playerTasks final : public engine::Component, public physics::TriggerReceiver {
public:
    using Object = engine::Handle<engine::GameObject>;
    Object eat_Btn;
    Object water;
    Object lastinfo;  // optional: the hint that showed before the horse reached the food
    Object eatinfo;   // optional: the hint that tells the player to eat

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

private:
    // Entering (near) or leaving (!near) a body: the food test first, then the water test.
    void Prompt(const engine::GameObject& body, bool near);
};

}  // namespace career
