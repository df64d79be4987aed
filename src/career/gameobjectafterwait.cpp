#include "gameobjectafterwait.h"

#include "engine/Engine.h"
#include "flow/GUIFunctions.h"

namespace career {

void gameobjectafterwait::Start() {
    StartCoroutine(GiveHudBack());
}

engine::Routine gameobjectafterwait::GiveHudBack() {
    co_await engine::WaitForSeconds{static_cast<float>(waitt)};
    flow::GUIFunctions::ShowLevelHud();
    gameObject().SetActive(false);
}

}  // namespace career
