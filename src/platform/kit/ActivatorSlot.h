// The one activation slot of a character: the object near it that can be acted on (a door, a
// quest giver, a mount), the message the action input sends it and the prompt shown for it.
// The first object to ask holds the slot; another may take it only once the holder is gone or
// has let go, so two prompts never fight over one button.
#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace kit {

class ActivatorSlot {
public:
    // Takes the slot when it is free, its object is gone, or `object` already holds it; returns
    // whether `object` holds it now.
    bool Get(engine::GameObject& object, std::string message, std::string_view buttonText);
    // Frees the slot when `object` holds it; returns whether it did.
    bool Remove(const engine::GameObject& object);
    // Frees the slot when its object is gone; returns whether it did.
    bool DropIfGone();

    bool held() const { return static_cast<bool>(object_); }
    engine::GameObject* object() const { return object_.get(); }
    const std::string& message() const { return message_; }
    // "[E] " and the button text while held, empty when free.
    const std::string& prompt() const { return prompt_; }

private:
    void Clear();

    engine::Handle<engine::GameObject> object_;
    std::string message_;
    std::string prompt_;
};

}  // namespace kit
