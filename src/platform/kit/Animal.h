// Marks the player's horse: the animal the controller drives. Pick-ups and other scene pieces
// tell the horse from enemies, projectiles and the foal by this component alone.
#pragma once

#include "engine/Component.h"

namespace kit {

class Animal final : public engine::Component {};

}  // namespace kit
