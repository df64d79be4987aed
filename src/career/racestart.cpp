#include "racestart.h"

#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "physics/Collider.h"

namespace career {

void racestart::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    flow::GUIFunctions::HideLevelHud();
    if (engine::GameObject* count = countdown.get())
        count->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace career
