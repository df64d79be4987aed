/*
 * Detaches the object at start, then polls a player handle each frame and destroys the object when
 * that handle is empty.
 */
#include "Unparent.h"

#include "engine/Engine.h"

namespace extras {

void Unparent::Start() {
    transform().SetParent(nullptr, true);
    if (!player) {
        if (engine::GameObject* found = engine().FindWithTag("Player"))
            player = engine::Handle<engine::GameObject>(*found);
    }
    engine().DontDestroyOnLoad(gameObject());
}

// When Start found no player either, the first update already removes the object.
void Unparent::Update() {
    if (!player)
        engine().Destroy(&gameObject());
}

}  // namespace extras
