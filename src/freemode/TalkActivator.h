// How a quest giver offers talk: while the player stands at it, the giver holds the player's
// activation slot (the action button reads "[E] Talk") and the action sends it `message`.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace freemode {

inline constexpr std::string_view kTalkButton = "Talk";

// Registers `giver` in the player's activation slot, when the player has an attack trigger.
void OfferTalk(engine::GameObject& player, engine::GameObject& giver, std::string message);
// Releases the player's activation slot when `giver` holds it.
void WithdrawTalk(engine::GameObject& player, const engine::GameObject& giver);

}  // namespace freemode
