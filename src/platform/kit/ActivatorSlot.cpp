#include "ActivatorSlot.h"

namespace kit {

bool ActivatorSlot::Get(engine::GameObject& object, std::string message,
                        std::string_view buttonText) {
    if (object_ && object_.get() != &object)
        return false;
    object_ = engine::Handle<engine::GameObject>(object);
    message_ = std::move(message);
    prompt_ = "[E] ";
    prompt_ += buttonText;
    return true;
}

bool ActivatorSlot::Remove(const engine::GameObject& object) {
    if (object_.get() != &object)
        return false;
    Clear();
    return true;
}

bool ActivatorSlot::DropIfGone() {
    if (object_ || prompt_.empty())
        return false;
    Clear();
    return true;
}

void ActivatorSlot::Clear() {
    object_ = nullptr;
    message_.clear();
    prompt_.clear();
}

}  // namespace kit
