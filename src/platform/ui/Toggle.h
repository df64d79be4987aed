// An on/off switch. Changing isOn calls the onValueChanged listeners with the new value. The
// player's press flips it at the Ui's delivery point of the frame.
#pragma once

#include "Event.h"
#include "Selectable.h"

namespace ui {

class Toggle final : public Selectable {
public:
    Toggle() = default;
    explicit Toggle(bool initiallyOn) : isOn_(initiallyOn) {}

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // As a script or the game sets it: listeners hear about a change (not about the same value).
    void SetIsOn(bool on);
    // Scene set-up and restoring a saved state without telling the listeners.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // The player's press: when operable, posts a flip of the value (the value changes and the
    // listeners hear it at the delivery point); returns whether it did.
    bool Press();
    void OnPointerDown(engine::Vec2 position) override;

private:
    bool isOn_ = false;
};

}  // namespace ui
