#include "TaskPrompts.h"

#include "SceneWidgets.h"

namespace content {

void AddTaskPrompts(engine::GameObject& control) {
    // Beside the action buttons, under the thumb that works them.
    AddButton(control, "eat_Btn", "Eat", {.x = 880, .y = 560, .width = 110, .height = 110})
        .gameObject()
        .SetActive(false);
    AddButton(control, "water", "Drink", {.x = 880, .y = 420, .width = 110, .height = 110})
        .gameObject()
        .SetActive(false);
}

}  // namespace content
