/*
 * Creates two buttons under the HUD's control canvas and passes their objects to the horse's
 * playerTasks, which decides when they show. Without that canvas nothing is created and the horse
 * is left unchanged.
 */
#include "TaskPrompts.h"

#include "SceneWidgets.h"
#include "career/playerTasks.h"
#include "flow/GUIFunctions.h"
#include "ui/Canvas.h"

namespace content {

void AddTaskPrompts(flow::GUIFunctions& gui, engine::GameObject& horse) {
    ui::Canvas* control = gui.control.get();
    if (!control)
        return;
    // Beside the action buttons, under the thumb that works them.
    ui::Button& eat = AddButton(control->gameObject(), "eat_Btn", "Eat", {880, 560, 110, 110});
    ui::Button& drink = AddButton(control->gameObject(), "water", "Drink", {880, 420, 110, 110});
    // AddButton creates active objects, so both are hidden here explicitly.
    eat.gameObject().SetActive(false);
    drink.gameObject().SetActive(false);
    // A horse without playerTasks leaves both buttons in the HUD, hidden and unwired.
    if (auto* tasks = horse.GetComponent<career::playerTasks>()) {
        tasks->eat_Btn = eat.gameObject();
        tasks->water = drink.gameObject();
    }
}

}  // namespace content
