#include "career/LevelMeal.h"

#include "horse/horseAnimControl.h"

namespace career {

void LevelMeal::Awake() {
    if (flow::QuestManager* o = outcome.get()) {
        o->mashroom = food;
        o->particle = particle;
    }
    if (career::playerTasks* t = tasks.get()) {
        t->lastinfo = lastinfo;
        t->eatinfo = eatinfo;
    }
    if (ui::Button* button = prompt.get())
        button->onClick.AddListener(*this, [this] { Eat(); });
}

void LevelMeal::Eat() {
    // One meal: the prompt goes at once, so a second tap cannot start a second sequence.
    if (ui::Button* button = prompt.get())
        button->gameObject().SetActive(false);
    // The horse lowers its head to eat (or drink) while the outcome controller takes over.
    if (horse::horseAnimControl* handle = horse::horseAnimControl::instance->get())
        handle->eat();
    if (flow::QuestManager* o = outcome.get())
        o->oneatcomplete();
}

}  // namespace career
