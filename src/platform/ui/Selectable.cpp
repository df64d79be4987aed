/*
 * Passes a widget's event on to the Ui together with the widget itself; true means it was handed
 * over, not that it has run.
 */
#include "Selectable.h"

#include <fmt/format.h>

#include "Ui.h"
#include "engine/Engine.h"

namespace ui {

bool Selectable::Post(std::function<void()> event) {
    Ui* ui = engine().TryGet<Ui>();
    if (!ui) {
        log().Error(fmt::format("ui: \"{}\" was operated without a widget subsystem; ignored",
                                gameObject().name()));
        return false;
    }
    ui->Post(*this, std::move(event));
    return true;
}

}  // namespace ui
