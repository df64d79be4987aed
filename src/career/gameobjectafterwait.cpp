/*
 * Start launches one coroutine that waits, shows the HUD and only then switches off the object
 * that owns it.
 */
#include "gameobjectafterwait.h"

#include "LevelCalls.h"
#include "engine/Engine.h"

namespace career {

void gameobjectafterwait::Start() {
    StartCoroutine(GiveHudBack());
}

engine::Routine gameobjectafterwait::GiveHudBack() {
    co_await engine::WaitForSeconds{static_cast<float>(waitt)};
    ShowHud();
    gameObject().SetActive(false);
}

}  // namespace career
