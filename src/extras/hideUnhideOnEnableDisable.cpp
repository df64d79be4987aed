#include "hideUnhideOnEnableDisable.h"
#include "game/SetShown.h"

namespace extras {

void hideUnhideOnEnableDisable::OnEnable() {
    ShowAll(false);
}

void hideUnhideOnEnableDisable::OnDisable() {
    ShowAll(true);
}

void hideUnhideOnEnableDisable::ShowAll(bool shown) {
    for (const auto& object : objects)
        game::SetShown(object, shown);
}

}  // namespace extras
