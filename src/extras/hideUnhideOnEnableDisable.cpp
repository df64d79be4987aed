/*
 * Drives a list of objects opposite to this component's enabled state. On disable they are all
 * switched on, whatever state they had before.
 */
#include "hideUnhideOnEnableDisable.h"

namespace extras {

void hideUnhideOnEnableDisable::OnEnable() {
    ShowAll(false);
}

void hideUnhideOnEnableDisable::OnDisable() {
    ShowAll(true);
}

void hideUnhideOnEnableDisable::ShowAll(bool shown) {
    for (const auto& object : objects) {
        if (engine::GameObject* o = object.get())
            o->SetActive(shown);
    }
}

}  // namespace extras
