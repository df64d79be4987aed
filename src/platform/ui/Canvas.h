// The root of a widget group. Its enabled flag (Component::SetEnabled) shows or hides every
// widget on its object and below it without deactivating them.
#pragma once

#include "engine/Component.h"

namespace ui {

class Canvas final : public engine::Component {};

}  // namespace ui
