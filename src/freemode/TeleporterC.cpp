#include "TeleporterC.h"

#include "GlobalConditionC.h"
#include "engine/Engine.h"
#include "kit/Status.h"
#include "physics/Collider.h"

namespace freemode {

void TeleporterC::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& character = other.gameObject();
    if (!character.CompareTag("Player"))
        return;
    // freezePlayer is set while the character rides.
    if (!allowMountEnter && GlobalConditionC::freezePlayer.get())
        return;
    if (auto* status = character.GetComponent<kit::Status>())
        status->spawnPointName = spawnPointName;
    else
        log().Error(character.name() + ": no status component to carry the spawn point " +
                    spawnPointName);
    for (engine::GameObject* mount : engine().FindGameObjectsWithTag("Mount"))
        mount->SendMessage("DestroySelf", {}, false);
    engine().LoadScene(teleportToMap);
}

}  // namespace freemode
