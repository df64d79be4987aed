// A shared on/off event of the animal controller (the sprint switch): whoever holds it may
// raise it, and every listener hears the new value. Listeners have owners, as widget events do,
// so a controller that goes with its scene leaves no call behind.
#pragma once

#include <memory>

#include "ui/Event.h"

namespace kit {

using BoolEvent = ui::Event<bool>;
using BoolEventRef = std::shared_ptr<BoolEvent>;

}  // namespace kit
