// A push button. A press (pointer or script) calls the onClick listeners at the Ui's delivery
// point of the frame; it counts only while the button is visible and interactable.
#pragma once

#include "Event.h"
#include "Selectable.h"

namespace ui {

class Button final : public Selectable {
public:
    Event<> onClick;

    // Posts a click when operable; returns whether it did.
    bool Press();
    void OnPointerDown(engine::Vec2 position) override;
};

}  // namespace ui
