/*
 * Shows the tutorial panel on waking, and on a skip hides it and loads the main scene; an empty
 * panel handle is passed over.
 */
#include "Tutorials.h"

#include "engine/Engine.h"

namespace tutorial {

void Tutorials::Awake() {
    Open();
}

void Tutorials::Open() {
    prefs().SetInt("T", 1);
    if (ui::Image* panel = tutorialPanel.get())
        panel->gameObject().SetActive(true);
}

void Tutorials::tutorialskip() {
    prefs().SetInt("T", 1);
    if (ui::Image* panel = tutorialPanel.get())
        panel->gameObject().SetActive(false);
    engine().LoadScene("MainScene");
}

}  // namespace tutorial
