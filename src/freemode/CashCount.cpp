#include "freemode/CashCount.h"

#include <string>

namespace freemode {

void CashCount::Update() {
    const kit::Inventory* inventory = bag.get();
    ui::Text* line = text.get();
    if (!inventory || !line || (showing_ && inventory->cash == shown_))
        return;
    shown_ = inventory->cash;
    showing_ = true;
    line->text = std::to_string(shown_);
}

}  // namespace freemode
