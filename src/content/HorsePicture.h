// The horse as a picture in the looks the player chose: coat, saddle, mane and tail as four
// images over each other (the window draws each layer's shape), for screens without the display
// model. Read once when the scene is built; the shop changes the looks in another scene.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/PrefStore.h"

namespace content {

// The object `name` under `parent` with the layers "coat", "saddle", "mane" and "tail" at
// `rect`; a saved choice that is no item draws item 1, as the world's horse wears it.
engine::GameObject& AddHorsePicture(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    const engine::PrefStore& prefs);

}  // namespace content
