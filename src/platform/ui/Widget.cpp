#include "Widget.h"

#include "Canvas.h"

namespace ui {

bool Widget::visible() const {
    if (!isActiveAndEnabled())
        return false;
    for (const engine::Transform* t = &transform(); t; t = t->parent()) {
        for (const Canvas* canvas : t->gameObject().GetComponents<Canvas>()) {
            if (!canvas->enabled())
                return false;
        }
    }
    return true;
}

}  // namespace ui
