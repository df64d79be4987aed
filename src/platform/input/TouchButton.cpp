#include "TouchButton.h"

#include "Input.h"
#include "engine/Engine.h"

namespace input {

void TouchButton::OnEnable() {
    ui::Widget::OnEnable();
    if (Input* in = engine().TryGet<Input>())
        in->Register(*this);
}

void TouchButton::OnDisable() {
    ui::Widget::OnDisable();
    state_.Reset();
    if (Input* in = engine().TryGet<Input>())
        in->Unregister(*this);
}

}  // namespace input
