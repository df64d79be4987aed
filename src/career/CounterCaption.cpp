#include "CounterCaption.h"

#include "engine/Engine.h"

namespace career {

void CounterCaption::OnEnable() {
    if (!label || !icon) {
        log().Error("CounterCaption: the counter's label or icon is not set; it shows no caption");
        return;
    }
    label->text = caption;
    icon->sprite = sprite;
}

}  // namespace career
