#include "LevelMeal.h"

namespace content {

void LevelMeal::Awake() {
    if (flow::QuestManager* o = outcome.get()) {
        o->mashroom = food;
        o->particle = particle;
    }
    if (career::playerTasks* t = tasks.get()) {
        t->lastinfo = lastinfo;
        t->eatinfo = eatinfo;
    }
    // The horse's own eating action (horseAnimControl.eat, the "H_Eat" state) joins this click
    // once the horse's animation controller exists.
    if (ui::Button* button = prompt.get())
        button->onClick.AddListener(*this, [this] { Eat(); });
}

void LevelMeal::Eat() {
    // One meal: the prompt goes at once, so a second tap cannot start a second sequence.
    if (ui::Button* button = prompt.get())
        button->gameObject().SetActive(false);
    if (flow::QuestManager* o = outcome.get())
        o->oneatcomplete();
}

}  // namespace content
