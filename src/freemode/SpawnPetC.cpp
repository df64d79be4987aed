#include "SpawnPetC.h"

#include "LevelScaledStats.h"
#include "engine/Engine.h"
#include "kit/AllyAi.h"
#include "kit/AttackTrigger.h"
#include "kit/BulletStatus.h"
#include "kit/Status.h"

namespace freemode {

void SpawnPetC::Start() {
    const kit::BulletStatus* bullet = gameObject().GetComponent<kit::BulletStatus>();
    engine::GameObject* summoner = bullet ? bullet->shooter.get() : nullptr;
    if (!summoner) {
        log().Error(gameObject().name() + ": SpawnPetC has no summoner; no pet comes");
        engine().Destroy(&gameObject());
        return;
    }
    if (!petPrefab) {
        log().Error(gameObject().name() + ": SpawnPetC has no pet template; no pet comes");
        engine().Destroy(&gameObject());
        return;
    }
    kit::AttackTrigger* trigger = summoner->GetComponent<kit::AttackTrigger>();
    if (trigger && trigger->pet) {
        if (kit::Status* old = trigger->pet->GetComponent<kit::Status>())
            old->Death();
    }
    const engine::Vec3 at = transform().position() + engine::Vec3{0, additionY, 0};
    engine::GameObject& pet = engine().Instantiate(petPrefab, at, summoner->transform().rotation());
    if (auto* ally = pet.GetComponent<kit::AllyAi>())
        ally->master = engine::Handle<engine::GameObject>(*summoner);
    if (trigger)
        trigger->pet = engine::Handle<engine::GameObject>(pet);
    if (autoSetLvStatus) {
        if (const kit::Status* own = summoner->GetComponent<kit::Status>())
            currentLv = own->level;
        CalculateStatLv(pet);
    }
    engine().Destroy(&gameObject());
}

void SpawnPetC::CalculateStatLv(engine::GameObject& pet) {
    kit::Status* status = pet.GetComponent<kit::Status>();
    if (!status) {
        log().Error(pet.name() + ": a pet without a status component keeps no level's stats");
        return;
    }
    SetLevelScaledStats(*status, minStatus, maxStatus, currentLv, maxLevel);
}

}  // namespace freemode
