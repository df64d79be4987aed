/*
 * Ties a widget's place in the registry to its being on, and works out visibility afresh at each
 * call.
 */
#include "Widget.h"

#include "Canvas.h"
#include "Ui.h"
#include "engine/Engine.h"

namespace ui {

bool Widget::visible() const {
    if (!isActiveAndEnabled())
        return false;
    // The climb starts at the widget's own object, so one disabled Canvas there or at any height
    // above hides it.
    for (const engine::Transform* t = &transform(); t; t = t->parent()) {
        for (const Canvas* canvas : t->gameObject().GetComponents<Canvas>()) {
            if (!canvas->enabled())
                return false;
        }
    }
    return true;
}

void Widget::OnEnable() {
    if (Ui* ui = engine().TryGet<Ui>())
        ui->Register(*this);
}

void Widget::OnDisable() {
    if (Ui* ui = engine().TryGet<Ui>())
        ui->Unregister(*this);
}

}  // namespace ui
